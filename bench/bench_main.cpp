/*
 * Runs the registered benchmarks and holds the helpers they share. Each file's KELMORA_BENCH
 * static initializer calls add, which appends to one function-local list. main walks that list,
 * optionally keeping only the names that contain its first argument. The helpers start a simulated
 * scanner and point KELMORA_COM1 at its pseudo-terminal, pace it to a baud rate, time wall-clock
 * and thread CPU, and count the characters on the wire. Each figure is printed as one flushed
 * line.
 */
#include "bench.h"

#include "state.h"
#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"
#include "link/prompt.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {
namespace {
std::vector<Entry>& entries()
{
    // A function-local static is built on first use, so it exists before any other file's static
    // initializer calls add.
    static std::vector<Entry> e;
    return e;
}
} // namespace

bool add(const char* name, std::function<void()> run)
{
    entries().push_back({name, std::move(run)});
    // The result only gives the macro's static bool something to be initialised with.
    return true;
}

namespace {
// The scanner talks at `baud`, at that rate's pace.
void pace(sim::ScannerSim& scanner, int baud)
{
    sim::Faults paced;
    paced.baud = baud;
    scanner.setFaults(paced);
}
} // namespace

std::unique_ptr<sim::ScannerSim> startSim(sim::Model model)
{
    auto s = std::make_unique<sim::ScannerSim>(model);
    // When no pseudo-terminal can be opened, the failure is printed and callers get null, which
    // each benchmark checks before going on.
    if (!s->start()) {
        print(QStringLiteral("no pseudo-terminal"));
        return nullptr;
    }
    // The console's COM 1 reads this variable, so it must be set before any console opens its
    // port.
    qputenv("KELMORA_COM1", QByteArray::fromStdString(s->devicePath()));
    return s;
}

std::unique_ptr<sim::ScannerSim> startPacedSim(sim::Model model, int baud)
{
    auto s = startSim(model);
    if (s)
        pace(*s, baud);
    return s;
}

ConsoleWindow* openPaced(sim::ScannerSim& scanner, sim::Model model, int baud)
{
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });
    const bool bc245 = model == sim::Model::BC245;
    Module1::Model = bc245 ? QStringLiteral("BC245") : QStringLiteral("BC895");
    ConsoleWindow* console = bc245 ? static_cast<ConsoleWindow*>(new Form2) : new Form4;
    console->Show();
    // Stopping the timer leaves only the benchmark's own calls talking to the scanner. Pacing
    // comes last, so the window's opening exchanges run at full speed.
    console->Scantimer.stop();
    // The window's first painting is no part of what is measured.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    pace(scanner, baud);
    return console;
}

double threadCpuSeconds()
{
    timespec ts{};
    // CLOCK_THREAD_CPUTIME_ID counts only the calling thread, so the simulator's own thread stays
    // out of the figure.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

double now()
{
    // A steady clock never jumps with changes to the system time, so differences between two calls
    // are true intervals.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double wireSeconds(int characters, int baud)
{
    // Ten bits a character means a start bit, eight data bits and a stop bit. For example, "MD" CR
    // out and "MD00" CR back is 8 characters, and 80 bits at 9600 baud take about 8.33 ms.
    return characters * 10.0 / baud;
}

int wireCharacters(sim::ScannerState start, const std::vector<std::string>& sent)
{
    int characters = 0;
    for (const std::string& command : sent) {
        // `start` is a copy, and each reply is computed on it in sending order, so a command that
        // changes the state shows in later replies; the caller's state is untouched.
        const std::string reply = start.model == sim::Model::BC245 ? sim::bc245Reply(start, command)
                                                                   : sim::bc895Reply(start, command);
        // Each command and its reply get one carriage return apiece. For example, "MD" answered by
        // "MD00" counts 2+1+4+1 = 8.
        characters += int(command.size()) + 1 + int(reply.size()) + 1;
    }
    return characters;
}

void printTiming(const QString& unit, int count, double seconds, double wire, double cpu)
{
    print(QStringLiteral("%1: %2 ms for %3 ms of wire time, ratio %4 (target <= 1.10)")
              .arg(unit).arg(1000 * seconds / count, 0, 'f', 2).arg(1000 * wire / count, 0, 'f', 2)
              .arg(seconds / wire, 0, 'f', 3));
    print(QStringLiteral("program CPU time: %1 ms a %2, %3 % of the duration")
              .arg(1000 * cpu / count, 0, 'f', 2).arg(unit).arg(100 * cpu / seconds, 0, 'f', 2));
}

Cost measure(sim::ScannerSim& scanner, const std::function<void()>& run)
{
    // Clearing first makes commands() after the run count only this run's commands.
    scanner.clearCommands();
    const sim::Traffic before = scanner.traffic();
    const double cpu0 = threadCpuSeconds();
    const double t0 = now();
    run();
    Cost c;
    c.seconds = now() - t0;
    c.cpu = threadCpuSeconds() - cpu0;
    const sim::Traffic after = scanner.traffic();
    // The traffic counters are never reset, so the line's characters both ways are the difference
    // across the run.
    c.characters = (after.received - before.received) + (after.sent - before.sent);
    c.commands = scanner.commands().size();
    return c;
}

void printCost(const QString& what, int count, const QString& unit, const Cost& cost, int baud, double ratioTarget,
               double cpuTarget)
{
    const double wire = wireSeconds(int(cost.characters), baud);
    // Plural form of the unit: "line" becomes "lines", while a unit ending in s takes "es"; a
    // count of 1 keeps the singular.
    const QString units = count == 1 ? unit : unit + QLatin1String(unit.endsWith(QLatin1Char('s')) ? "es" : "s");
    print(QStringLiteral("%1: %2 %3, %4 exchanges, %5 characters on the wire a %6; %7 ms a %6 for %8 ms of "
                         "wire time, ratio %9 (target <= %10)")
              .arg(what).arg(count).arg(units).arg(cost.commands).arg(double(cost.characters) / count, 0, 'f', 1)
              .arg(unit)
              .arg(1000 * cost.seconds / count, 0, 'f', 2).arg(1000 * wire / count, 0, 'f', 2)
              .arg(wire > 0 ? cost.seconds / wire : 0.0, 0, 'f', 3).arg(ratioTarget, 0, 'f', 2));
    print(QStringLiteral("    program CPU %1 ms a %2, %3 % of a core (target < %4 %)")
              .arg(1000 * cost.cpu / count, 0, 'f', 3).arg(unit)
              .arg(cost.seconds > 0 ? 100 * cost.cpu / cost.seconds : 0.0, 0, 'f', 2).arg(cpuTarget, 0, 'f', 1));
    // Prints something only when `what` matches a row of the earlier-builds table exactly.
    printEarlier(what);
}

void print(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    // Flushing after every line keeps output in step even when stdout is a pipe.
    std::fflush(stdout);
}
} // namespace bench

int main(int argc, char* argv[])
{
    // Offscreen is set only when nothing is set already, so a platform chosen in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;   // the benchmark's settings never touch the user's
    // The directory lives until main returns and is then removed with its settings.
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const bench::Entry& e : bench::entries()) {
        // The match is a case-sensitive substring, so "bc895" selects "bc895 console" but not
        // "bc245 tick".
        if (!only.isEmpty() && !QString::fromLatin1(e.name).contains(only))
            continue;
        bench::print(QStringLiteral("== %1").arg(QString::fromLatin1(e.name)));
        e.run();
    }
    return 0;
}
