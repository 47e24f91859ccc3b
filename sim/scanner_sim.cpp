#include "scanner_sim.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr int64_t kNsPerMs = 1000000;
// Longest uninterrupted sleep, so that stop() is never kept waiting for long.
constexpr int64_t kSleepSliceNs = 10 * kNsPerMs;
// Wake-ups come some tens of microseconds late even with the timer slack at 1 ns; sleep to
// this much before a deadline and spin the rest, so paced bytes leave on time.
constexpr int64_t kSpinNs = 150000;

int64_t monoNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Wire time of n characters at 10 bits each.
int64_t charsNs(size_t n, int baud)
{
    return std::llround(double(n) * 10.0 * 1e9 / double(baud));
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The reply as a break makes it, and whether it goes out without a carriage
// return.
std::string brokenReply(const std::string& reply, ReplyBreak::Kind kind, bool& noCarriageReturn)
{
    switch (kind) {
    case ReplyBreak::Kind::Garbage:
        noCarriageReturn = false;
        return std::string("\x13\xff#\x9c~\x01\x80", 7);
    case ReplyBreak::Kind::Cut:
        noCarriageReturn = true;
        return reply.substr(0, (reply.size() + 1) / 2);
    case ReplyBreak::Kind::RunOn:
        noCarriageReturn = false;
        // Printable, so that only its length gives it away.
        return std::string(600, 'Z');
    case ReplyBreak::Kind::Silent:
    case ReplyBreak::Kind::Taken:
        break;   // never made: the scanner says nothing
    }
    return reply;
}

} // namespace

bool parseBreakKind(const std::string& word, ReplyBreak::Kind& kind)
{
    if (word == "garbage")
        kind = ReplyBreak::Kind::Garbage;
    else if (word == "cut")
        kind = ReplyBreak::Kind::Cut;
    else if (word == "runon")
        kind = ReplyBreak::Kind::RunOn;
    else if (word == "silent")
        kind = ReplyBreak::Kind::Silent;
    else if (word == "taken")
        kind = ReplyBreak::Kind::Taken;
    else
        return false;
    return true;
}

ScannerSim::ScannerSim(Model model)
{
    state_.model = model;
}

ScannerSim::~ScannerSim()
{
    shutdown();
    if (linked_)
        ::unlink(linkPath_.c_str());
}

void ScannerSim::setLinkPath(const std::string& path)
{
    std::lock_guard lk(mu_);
    linkPath_ = path;
}

// Points the link at the line, replacing what it named before in one step.
void ScannerSim::makeLink(const std::string& target)
{
    std::string link;
    {
        std::lock_guard lk(mu_);
        link = linkPath_;
    }
    if (link.empty())
        return;
    const std::string tmp = link + ".new";
    ::unlink(tmp.c_str());
    if (::symlink(target.c_str(), tmp.c_str()) == 0 && std::rename(tmp.c_str(), link.c_str()) == 0) {
        std::lock_guard lk(mu_);
        linked_ = true;
    }
}

bool ScannerSim::plugIn()
{
    {
        std::lock_guard lk(mu_);
        if (running_)
            return true;
        hungUp_ = false;
    }
    return start();
}

bool ScannerSim::start()
{
    {
        std::lock_guard lk(mu_);
        if (running_)
            return true;
        if (hungUp_)
            return false;
    }
    int m = -1, s = -1;
    if (openpty(&m, &s, nullptr, nullptr, nullptr) < 0)
        return false;
    // Raw on the slave: no echo (the simulator would read its own replies back),
    // no CR/LF translation in either direction, every byte value passes.
    termios t {};
    char name[128] = {};
    int wake[2] = {-1, -1};
    bool ok = tcgetattr(s, &t) == 0;
    if (ok) {
        cfmakeraw(&t);
        ok = tcsetattr(s, TCSANOW, &t) == 0;
    }
    ok = ok && ptsname_r(m, name, sizeof name) == 0;
    ok = ok && pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0;
    // Non-blocking master: a program that never reads must not wedge a write and with it stop().
    ok = ok && fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK) == 0;
    ok = ok && fcntl(m, F_SETFD, FD_CLOEXEC) == 0 && fcntl(s, F_SETFD, FD_CLOEXEC) == 0;
    if (!ok) {
        ::close(m);
        ::close(s);
        closeFd(wake[0]);
        closeFd(wake[1]);
        return false;
    }

    {
        std::lock_guard wl(writeMu_);
        master_ = m;
        slaveKeep_ = s;
        wakeRead_ = wake[0];
        wakeWrite_ = wake[1];
    }
    {
        std::lock_guard lk(mu_);
        path_ = name;
        running_ = true;
    }
    makeLink(name);
    thread_ = std::thread(&ScannerSim::serve, this);
    return true;
}

void ScannerSim::stop()
{
    shutdown();
}

void ScannerSim::hangUp()
{
    {
        std::lock_guard lk(mu_);
        hungUp_ = true;
    }
    shutdown();
}

// Closing the master and the kept slave is what the program sees as a hang-up;
// the serving thread is joined first so no fd is closed under its poll().
void ScannerSim::shutdown()
{
    {
        std::lock_guard lk(mu_);
        running_ = false;
    }
    // Not under writeMu_: a writer blocked on a full line holds it until this wakes it.
    // wakeWrite_ itself only changes in start() and below, never while the thread runs.
    if (wakeWrite_ >= 0) {
        char c = 1;
        (void)!::write(wakeWrite_, &c, 1);
    }
    if (thread_.joinable())
        thread_.join();
    std::lock_guard wl(writeMu_);
    closeFd(master_);
    closeFd(slaveKeep_);
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
}

std::string ScannerSim::devicePath() const
{
    std::lock_guard lk(mu_);
    return path_;
}

void ScannerSim::setModel(Model m)
{
    std::lock_guard lk(mu_);
    state_.model = m;
}

Model ScannerSim::model() const
{
    std::lock_guard lk(mu_);
    return state_.model;
}

void ScannerSim::setIdentity(const std::string& reply)
{
    std::lock_guard lk(mu_);
    state_.identity = reply;
}

void ScannerSim::setMode(const std::string& code)
{
    std::lock_guard lk(mu_);
    state_.mode = code;
}

void ScannerSim::update(const std::function<void(ScannerState&)>& change)
{
    std::lock_guard lk(mu_);
    change(state_);
}

ScannerState ScannerSim::state() const
{
    std::lock_guard lk(mu_);
    return state_;
}

std::string ScannerSim::mode() const
{
    std::lock_guard lk(mu_);
    return state_.mode;
}

void ScannerSim::setReply(const std::string& command, const std::string& reply)
{
    std::lock_guard lk(mu_);
    fixed_[command] = reply;
}

void ScannerSim::clearReply(const std::string& command)
{
    std::lock_guard lk(mu_);
    fixed_.erase(command);
}

void ScannerSim::setFaults(const Faults& f)
{
    std::lock_guard lk(mu_);
    faults_ = f;
}

Faults ScannerSim::faults() const
{
    std::lock_guard lk(mu_);
    return faults_;
}

void ScannerSim::clearFaults()
{
    std::lock_guard lk(mu_);
    faults_ = Faults {};
}

bool ScannerSim::sendUnasked(const std::string& line)
{
    const std::string bytes = line + '\r';
    return sendRaw(bytes) == bytes.size();
}

size_t ScannerSim::sendRaw(const std::string& bytes, int waitMs)
{
    waitMs = std::max(0, waitMs);
    const int64_t deadline = monoNs() + int64_t(waitMs) * kNsPerMs;
    std::unique_lock wl(writeMu_, std::defer_lock);
    if (!wl.try_lock_for(std::chrono::milliseconds(waitMs)))
        return 0;
    return writeSome(bytes.data(), bytes.size(), deadline);
}

std::vector<std::string> ScannerSim::commands() const
{
    std::lock_guard lk(mu_);
    return commands_;
}

std::vector<std::string> ScannerSim::lines() const
{
    std::lock_guard lk(mu_);
    return lines_;
}

std::vector<std::string> ScannerSim::linesFrom(size_t first) const
{
    std::lock_guard lk(mu_);
    return first < lines_.size() ? std::vector<std::string>(lines_.begin() + ptrdiff_t(first), lines_.end())
                                 : std::vector<std::string>();
}

Traffic ScannerSim::traffic() const
{
    return {bytesIn_.load(), bytesOut_.load()};
}

void ScannerSim::clearCommands()
{
    std::lock_guard lk(mu_);
    commands_.clear();
    lines_.clear();
    received_ = 0;
}

bool ScannerSim::waitForCommands(size_t n, int timeoutMs) const
{
    std::unique_lock lk(mu_);
    return cv_.wait_for(lk, std::chrono::milliseconds(timeoutMs), [&] { return commands_.size() >= n; });
}

bool ScannerSim::stopping() const
{
    std::lock_guard lk(mu_);
    return !running_;
}

bool ScannerSim::sleepUntil(int64_t deadlineNs) const
{
    for (;;) {
        if (stopping())
            return false;
        const int64_t now = monoNs();
        if (now >= deadlineNs)
            return true;
        if (deadlineNs - now <= kSpinNs) {
            while (monoNs() < deadlineNs) {}   // too close for the scheduler to hit
            return true;
        }
        const int64_t until = std::min(deadlineNs - kSpinNs, now + kSleepSliceNs);
        timespec ts { time_t(until / 1000000000), long(until % 1000000000) };
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {}
    }
}

bool ScannerSim::writeAll(const char* data, size_t len)
{
    return writeSome(data, len, -1) == len;
}

size_t ScannerSim::writeSome(const char* data, size_t len, int64_t deadlineNs)
{
    size_t done = 0;
    while (done < len && master_ >= 0) {
        const ssize_t n = ::write(master_, data + done, len - done);
        if (n > 0) {
            bytesOut_ += uint64_t(n);
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            break;
        // The program is not reading and the line's buffer is full: wait for
        // room, but not past the deadline or stop().
        int waitMs = -1;
        if (deadlineNs >= 0) {
            const int64_t left = deadlineNs - monoNs();
            if (left <= 0)
                break;
            waitMs = int(std::min<int64_t>((left + kNsPerMs - 1) / kNsPerMs, INT_MAX));
        }
        pollfd p[2] = { { master_, POLLOUT, 0 }, { wakeRead_, POLLIN, 0 } };
        if (::poll(p, 2, waitMs) < 0 && errno != EINTR)
            break;
        if (p[1].revents)
            break;
    }
    return done;
}

bool ScannerSim::writePaced(const std::string& bytes, int baud, int64_t t0Ns)
{
    // Absolute deadlines from one origin, so oversleeping one byte does not delay the rest.
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (!sleepUntil(t0Ns + charsNs(k + 1, baud)))
            return false;
        if (!writeAll(&bytes[k], 1))
            return false;
    }
    return true;
}

std::optional<std::string> ScannerSim::handle(const std::string& cmd, Faults& faults, int lineBaud)
{
    std::lock_guard lk(mu_);
    commands_.push_back(cmd);
    ++received_;
    cv_.notify_all();
    ReplyBreak& b = faults_.breakReply;
    bool breaks = false;
    if (b.burstLeft > 0) {
        breaks = true;
        --b.burstLeft;
    } else if (b.nth > 0 && cmd.compare(0, b.prefix.size(), b.prefix) == 0 && ++b.seen == b.nth) {
        breaks = true;
        b.nth = 0;   // once
        b.burstLeft = b.burst - 1;
    }
    // From this command on the scanner answers nothing, as if it had gone away.
    if (breaks && b.kind == ReplyBreak::Kind::Silent)
        faults_.silentFrom = 1;
    faults = faults_;
    if (faults.silentFrom > 0 && received_ >= faults.silentFrom)
        return std::nullopt;
    if (faults.lineBaud > 0 && lineBaud != faults.lineBaud)
        return std::nullopt;
    std::optional<std::string> reply;
    if (auto it = fixed_.find(cmd); it != fixed_.end()) {
        reply = it->second;
    } else {
        switch (state_.model) {
        case Model::BC895:
            reply = bc895Reply(state_, cmd);
            break;
        case Model::BC245:
            reply = bc245Reply(state_, cmd);
            break;
        }
    }
    // The command has done its work; the line goes dead before the reply.
    if (breaks && b.kind == ReplyBreak::Kind::Taken) {
        faults_.silentFrom = 1;
        return std::nullopt;
    }
    if (breaks)
        reply = brokenReply(reply.value_or(std::string()), b.kind, faults.noCarriageReturn);
    return reply;
}

void ScannerSim::writeReply(const std::string& reply, const Faults& f, int64_t lineStartNs, size_t lineLen)
{
    if (f.delayMs > 0 && !sleepUntil(monoNs() + int64_t(f.delayMs) * kNsPerMs))
        return;
    if (!f.stream.empty())
        return;   // the stream holds the line
    std::string out = f.garbage.empty() ? reply + (f.noCarriageReturn ? "" : "\r") : f.garbage;
    if (out.empty())
        return;

    int64_t t0 = monoNs();
    if (f.baud > 0) {
        // The command itself (and its CR) took this long on a real line; no reply before that.
        const int64_t inboundEnd = lineStartNs + charsNs(lineLen + 1, f.baud);
        if (inboundEnd > t0) {
            if (!sleepUntil(inboundEnd))
                return;
            t0 = inboundEnd;
        }
    }

    std::lock_guard wl(writeMu_);
    auto send = [&](const std::string& part, int64_t origin) {
        return f.baud > 0 ? writePaced(part, f.baud, origin) : writeAll(part.data(), part.size());
    };
    if (f.splitGapMs >= 0 && out.size() >= 2) {
        const size_t half = out.size() / 2;
        if (!send(out.substr(0, half), t0))
            return;
        if (!sleepUntil(monoNs() + int64_t(f.splitGapMs) * kNsPerMs))
            return;
        send(out.substr(half), monoNs());
    } else {
        send(out, t0);
    }
}

void ScannerSim::answerBareCr(int64_t lineStartNs)
{
    Faults f;
    {
        std::lock_guard lk(mu_);
        f = faults_;
        if (f.bareCrReply.empty() || (f.silentFrom > 0 && received_ >= f.silentFrom))
            return;
    }
    f.delayMs += f.bareCrDelayMs;
    writeReply(f.bareCrReply, f, lineStartNs, 0);
}

int ScannerSim::programBaud()
{
    // Both ends of the slave share its settings: the program's rate is read
    // through the slave the simulator keeps open.
    static const std::pair<speed_t, int> rates[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},
                                                    {B9600, 9600},   {B19200, 19200}, {B38400, 38400},
                                                    {B57600, 57600}, {B115200, 115200}};
    std::lock_guard wl(writeMu_);
    termios t {};
    if (slaveKeep_ < 0 || tcgetattr(slaveKeep_, &t) != 0)
        return 0;
    const speed_t speed = cfgetospeed(&t);
    for (const auto& [code, rate] : rates)
        if (code == speed)
            return rate;
    return 0;
}

void ScannerSim::answer(const std::string& line, int64_t lineStartNs)
{
    bool rateMatters = false;
    {
        std::lock_guard lk(mu_);
        rateMatters = faults_.lineBaud > 0;
    }
    Faults f;
    if (auto reply = handle(line, f, rateMatters ? programBaud() : 0))
        writeReply(*reply, f, lineStartNs, line.size());
}

int64_t ScannerSim::streamDue(int64_t nowNs)
{
    std::string text;
    int baud = 0;
    {
        std::lock_guard lk(mu_);
        text = faults_.stream;
        baud = faults_.baud > 0 ? faults_.baud : 9600;
    }
    const int64_t step = charsNs(1, baud);
    if (text.empty()) {
        streamText_.clear();
        return -1;
    }
    if (text != streamText_) {
        streamText_ = text;
        streamPos_ = 0;
        streamNextNs_ = nowNs + step;
    }
    std::string due;
    while (streamNextNs_ <= nowNs && due.size() < 64) {
        due += streamText_[streamPos_];
        streamPos_ = (streamPos_ + 1) % streamText_.size();
        streamNextNs_ += step;
    }
    // Far behind (the thread was held up): no burst of the backlog.
    if (streamNextNs_ <= nowNs)
        streamNextNs_ = nowNs + step;
    if (!due.empty()) {
        // What the program's side has no room for is lost, as on a real line.
        std::lock_guard wl(writeMu_);
        if (master_ >= 0) {
            const ssize_t n = ::write(master_, due.data(), due.size());
            if (n > 0)
                bytesOut_ += uint64_t(n);
        }
    }
    return streamNextNs_;
}

void ScannerSim::serve()
{
    // Default timer slack (50 us) would blur the per-byte pacing deadlines.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // A scanner is a device of its own, which work on the computer does not
    // slow down: its thread goes first where the system allows it (the
    // thread mostly sleeps). Refused, it runs as it is.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), -10);

    std::string line;
    int64_t lineStart = 0;
    char buf[512];
    while (!stopping()) {
        const int64_t due = streamDue(monoNs());
        pollfd p[2] = { { master_, POLLIN, 0 }, { wakeRead_, POLLIN, 0 } };
        int ready = 0;
        if (due < 0) {
            ready = ::poll(p, 2, -1);
        } else {
            const int64_t wait = std::max<int64_t>(0, due - monoNs());
            const timespec ts { time_t(wait / 1000000000), long(wait % 1000000000) };
            ready = ::ppoll(p, 2, &ts, nullptr);
        }
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0)
            continue;   // a byte of the stream is due
        if (p[1].revents)
            break;
        ssize_t n = 0;
        if (p[0].revents & POLLIN) {
            n = ::read(master_, buf, sizeof buf);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n > 0)
                bytesIn_ += uint64_t(n);
        }
        if (n <= 0) {
            // No slave open at all (should not happen while slaveKeep_ is held): the master
            // would report a hang-up on every poll, so back off instead of spinning.
            if (!sleepUntil(monoNs() + 50 * kNsPerMs))
                break;
            continue;
        }
        const int64_t now = monoNs();
        for (ssize_t i = 0; i < n && !stopping(); ++i) {
            const char c = buf[i];
            if (c == '\r') {
                {
                    std::lock_guard lk(mu_);
                    lines_.push_back(line);
                }
                if (!line.empty())
                    answer(line, lineStart);
                else
                    answerBareCr(now);
                line.clear();
            } else {
                if (line.empty())
                    lineStart = now;
                line += c;
            }
        }
    }
}

} // namespace sim
