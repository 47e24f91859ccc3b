// kelmora-sim: a simulated scanner on a pseudo-terminal, to run the program without hardware.
//
//   kelmora-sim --model bc895|bc245 [--path-file FILE] [--baud N] [--memory FILE] [--link PATH] [--log FILE]
//
// Prints the device path as the first line of stdout (with --link: the link, which always
// names the present line), then takes control lines on stdin:
//   model bc895|bc245    mode MD02    reply CMD REPLY...    silent N (0: answer again)    baud N
//   answer COMMAND = REPLY   a fixed reply for a command that may hold blanks ("answer SB ACE = ERR")
//   unanswer COMMAND         the model answers that command again
//   memory FILE    quit
//   hangup            the line hangs up, as a device pulled out, and comes back at once as a
//                     new line under the link's name (reconnect to it)
//   bare-cr REPLY     answer a bare carriage return with REPLY ("bare-cr off": ignore it again)
//   speed N           talk at N baud only: lines sent at another rate go unanswered (0: any rate)
//   stream TEXT       send TEXT over and over at the line's pace and answer nothing; "\r" in
//                     TEXT is a carriage return ("stream Z": a line without end, "stream \r":
//                     a flood of empty lines; "stream off": answer again)
//   break PREFIX N KIND  break the reply to the Nth command from now that begins with PREFIX, once:
//                     KIND garbage (line noise), cut (half the reply, then silence), runon (a line
//                     far too long), silent (no reply from there on, until "silent 0") or
//                     taken (the scanner acts on that command, then falls silent as with silent);
//                     "break off" forgets a break not yet made
// A memory file lists the channels the scanner holds (see channel_memory.h).
// With --log, every line the scanner receives goes into FILE as it comes, one
// to a line behind the time it was seen ("(bare CR)" for an empty line), so
// that a person can see what the program sent and in what order.
#include "scanner_sim.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

int sigPipe[2] = { -1, -1 };

void onSignal(int)
{
    char c = 1;
    (void)!::write(sigPipe[1], &c, 1);
}

int usage()
{
    std::fprintf(stderr, "usage: kelmora-sim --model bc895|bc245 [--path-file FILE] [--baud N] [--memory FILE] [--link PATH] [--log FILE]\n");
    return 2;
}

bool parseModel(const std::string& s, sim::Model& m)
{
    if (s == "bc895")
        m = sim::Model::BC895;
    else if (s == "bc245")
        m = sim::Model::BC245;
    else
        return false;
    return true;
}

bool parseInt(const std::string& s, int& out)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno != 0 || v < 0 || v > 10000000)
        return false;
    out = int(v);
    return true;
}

// Written under a temporary name and renamed, so a script waiting for the file never reads half a path.
bool writePathFile(const std::string& file, const std::string& path)
{
    const std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp);
        out << path << '\n';
        if (!out)
            return false;
    }
    return std::rename(tmp.c_str(), file.c_str()) == 0;
}

bool loadMemory(sim::ScannerSim& s, const std::string& file)
{
    std::string error;
    bool ok = false;
    s.update([&](sim::ScannerState& state) { ok = sim::loadMemoryFile(state, file, &error); });
    if (!ok)
        std::fprintf(stderr, "kelmora-sim: memory not loaded: %s\n", error.c_str());
    return ok;
}

// "\r" written out in a control line stands for a carriage return.
std::string unescapeCr(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'r') {
            out += '\r';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The rest of a "break" line: the count (1 or more) and the kind.
bool breakLine(std::istringstream& in, int& nth, sim::ReplyBreak::Kind& kind)
{
    std::string count, word;
    in >> count >> word;
    return parseInt(count, nth) && nth > 0 && sim::parseBreakKind(word, kind);
}

enum class Next { Go, Quit };

Next control(sim::ScannerSim& s, const std::string& line)
{
    std::istringstream in(line);
    std::string word, arg;
    in >> word;
    if (word.empty())
        return Next::Go;
    in >> arg;
    int n = 0;
    sim::Model m;
    sim::ReplyBreak::Kind kind {};
    if (word == "quit") {
        return Next::Quit;
    } else if (word == "hangup") {
        s.hangUp();
        if (!s.plugIn())
            std::fprintf(stderr, "kelmora-sim: cannot open a new pseudo-terminal\n");
    } else if (word == "bare-cr" && !arg.empty()) {
        sim::Faults f = s.faults();
        f.bareCrReply = arg == "off" ? std::string() : arg;
        s.setFaults(f);
    } else if (word == "stream" && !arg.empty()) {
        sim::Faults f = s.faults();
        f.stream = arg == "off" ? std::string() : unescapeCr(arg);
        s.setFaults(f);
    } else if (word == "model" && parseModel(arg, m)) {
        s.setModel(m);
    } else if (word == "mode" && !arg.empty()) {
        s.setMode(arg);
    } else if (word == "reply" && !arg.empty()) {
        // The reply is the rest of the line after one separating space, spaces kept.
        std::string rest;
        std::getline(in, rest);
        s.setReply(arg, rest.empty() ? rest : rest.substr(1));
    } else if (word == "answer" && !arg.empty()) {
        // A command with blanks in it ("SB ACE"): the line up to " = ", then the reply.
        std::string rest;
        std::getline(in, rest);
        const std::string line = arg + rest;
        const size_t eq = line.find(" = ");
        if (eq == std::string::npos)
            std::fprintf(stderr, "kelmora-sim: answer COMMAND = REPLY\n");
        else
            s.setReply(line.substr(0, eq), line.substr(eq + 3));
    } else if (word == "unanswer" && !arg.empty()) {
        // The rest of the line is the command: the model answers it again.
        std::string rest;
        std::getline(in, rest);
        s.clearReply(arg + rest);
    } else if (word == "silent" && parseInt(arg, n)) {
        // From the Nth command after this one on (0: answer again).
        sim::Faults f = s.faults();
        f.silentFrom = n == 0 ? 0 : int(s.commands().size()) + n;
        s.setFaults(f);
    } else if (word == "memory" && !arg.empty()) {
        loadMemory(s, arg);
    } else if (word == "baud" && parseInt(arg, n)) {
        sim::Faults f = s.faults();
        f.baud = n;
        s.setFaults(f);
    } else if (word == "break" && arg == "off") {
        sim::Faults f = s.faults();
        f.breakReply = sim::ReplyBreak {};
        s.setFaults(f);
    } else if (word == "break" && !arg.empty() && breakLine(in, n, kind)) {
        sim::Faults f = s.faults();
        f.breakReply = sim::ReplyBreak {arg, n, kind, 0};
        s.setFaults(f);
    } else if (word == "speed" && parseInt(arg, n)) {
        sim::Faults f = s.faults();
        f.lineBaud = n;
        s.setFaults(f);
    } else {
        std::fprintf(stderr, "kelmora-sim: not understood: %s\n", line.c_str());
    }
    return Next::Go;
}

} // namespace

int main(int argc, char** argv)
{
    sim::Model model = sim::Model::BC245;
    bool haveModel = false;
    std::string pathFile;
    std::string link;
    std::string memoryFile;
    std::string logFile;
    int baud = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string v = argv[++i];
        if (a == "--model" && parseModel(v, model))
            haveModel = true;
        else if (a == "--path-file")
            pathFile = v;
        else if (a == "--link")
            link = v;
        else if (a == "--memory")
            memoryFile = v;
        else if (a == "--log")
            logFile = v;
        else if (!(a == "--baud" && parseInt(v, baud)))
            return usage();
    }
    if (!haveModel)
        return usage();

    if (pipe2(sigPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // Started in the background from a terminal: reading stdin fails (EIO) instead of stopping us.
    std::signal(SIGTTIN, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    sim::ScannerSim s(model);
    if (!link.empty())
        s.setLinkPath(link);
    // A person watches: each talkgroup is heard for a while, not one report long.
    s.update([](sim::ScannerState& st) { st.trunk.holdMs = 2000; });
    if (baud > 0) {
        sim::Faults f;
        f.baud = baud;
        s.setFaults(f);
    }
    if (!memoryFile.empty() && !loadMemory(s, memoryFile))
        return 1;
    if (!s.start()) {
        std::fprintf(stderr, "kelmora-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    const std::string device = link.empty() ? s.devicePath() : link;
    std::printf("%s\n", device.c_str());
    std::fflush(stdout);
    if (!pathFile.empty() && !writePathFile(pathFile, device)) {
        std::fprintf(stderr, "kelmora-sim: cannot write %s\n", pathFile.c_str());
        return 1;
    }

    std::FILE* log = logFile.empty() ? nullptr : std::fopen(logFile.c_str(), "a");
    if (!logFile.empty() && !log) {
        std::fprintf(stderr, "kelmora-sim: cannot write %s\n", logFile.c_str());
        return 1;
    }
    size_t logged = 0;
    const auto writeLog = [&] {
        if (!log)
            return;
        const std::vector<std::string> lines = s.linesFrom(logged);
        if (lines.empty())
            return;
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&t));
        for (const std::string& line : lines)
            std::fprintf(log, "%s.%03ld  %s\n", stamp, ms, line.empty() ? "(bare CR)" : line.c_str());
        logged += lines.size();
        std::fflush(log);
    };

    const bool stdinIsTerminal = isatty(STDIN_FILENO);
    bool readStdin = true;
    bool gotInput = false;
    std::string pending;
    for (;;) {
        writeLog();
        pollfd p[2] = { { sigPipe[0], POLLIN, 0 }, { readStdin ? STDIN_FILENO : -1, POLLIN, 0 } };
        if (::poll(p, 2, log ? 50 : -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (p[0].revents)
            break;
        if (!p[1].revents)
            continue;
        char buf[1024];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 && (stdinIsTerminal || gotInput))
            break;   // end of input that was really there: done
        if (n <= 0) {
            // Nothing to read from (e.g. </dev/null in the background): serve until a signal.
            readStdin = false;
            continue;
        }
        gotInput = true;
        pending.append(buf, size_t(n));
        bool quit = false;
        for (size_t nl; !quit && (nl = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            quit = control(s, line) == Next::Quit;
        }
        if (quit)
            break;
    }
    writeLog();
    if (log)
        std::fclose(log);
    s.stop();
    return 0;
}
