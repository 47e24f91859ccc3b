// The program while it polls: each console opened as the start-up opens it,
// on the standalone simulator (its own process) at 9600 baud, its polling
// timer running and window events flowing. Measures the whole program's
// share of a processor over 10 s: in channel scan (MD00), and against a
// scanner that sends a line without end or a flood of empty lines, in
// channel scan and in each trunk loop.
#include "bench.h"

#include "consoles.h"
#include "link/consolewindow.h"
#include "link/module1.h"
#include "link/prompt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <sys/resource.h>

namespace {

constexpr double kSettle = 1.0;    // the display settles, the stream begins
constexpr double kSeconds = 10.0;  // measured

double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void control(QProcess& simulator, const QString& line)
{
    simulator.write((line + QLatin1Char('\n')).toLatin1());
    simulator.waitForBytesWritten(1000);
}

// `mode`: the scanner's mode; `stream`: what it sends over and over instead
// of answering (the simulator's "stream" control line), or nothing.
void measure(const char* simModel, const QString& model, const QString& mode, const QString& stream = QString())
{
    QProcess simulator;
    simulator.start(QStringLiteral(KELMORA_SIM_PATH),
                    {QStringLiteral("--model"), QString::fromLatin1(simModel), QStringLiteral("--baud"),
                     QStringLiteral("9600")});
    if (!simulator.waitForStarted(5000) || !simulator.waitForReadyRead(5000)) {
        bench::print(QStringLiteral("%1: the simulator did not start").arg(model));
        return;
    }
    const QByteArray device = simulator.readLine().trimmed();
    qputenv("KELMORA_COM1", device);
    control(simulator, QStringLiteral("mode ") + mode);

    Module1::Model = model;
    ConsoleWindow* console = Module1::ShowConsole(model);
    if (!console || !console->MSComm1.PortOpen()) {
        bench::print(QStringLiteral("%1: the console could not open %2").arg(model, QString::fromLatin1(device)));
        simulator.kill();
        simulator.waitForFinished();
        return;
    }
    int ticks = 0;
    QObject::connect(&console->Scantimer, &QTimer::timeout, console, [&] {
        if (!console->tickRunning())
            ++ticks;
    });

    // One timeline, run by timers: a trunk loop may hold a tick (and with it
    // the event loop) for as long as the scanner stays in its mode, so the
    // end puts the scanner back in channel scan and waits for the tick.
    double cpu0 = 0, t0 = 0, cpu = 0, dt = 0;
    int ticks0 = 0;
    bool measured = false;
    QTimer::singleShot(int(kSettle * 500), console, [&] {
        if (!stream.isEmpty())
            control(simulator, QStringLiteral("stream ") + stream);
    });
    QTimer::singleShot(int(kSettle * 1000), console, [&] {
        ticks0 = ticks;
        cpu0 = processCpuSeconds();
        t0 = bench::now();
    });
    QTimer::singleShot(int((kSettle + kSeconds) * 1000), console, [&] {
        dt = bench::now() - t0;
        cpu = processCpuSeconds() - cpu0;
        ticks -= ticks0;
        measured = true;
        control(simulator, QStringLiteral("stream off"));
        control(simulator, QStringLiteral("mode MD00"));
    });
    QEventLoop loop;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, &loop, [&] {
        if (!measured)
            return;
        // No further tick; the one under way ends with its loop.
        console->Scantimer.stop();
        if (!console->tickRunning())
            loop.quit();
    });
    done.start(50);
    loop.exec();

    if (stream.isEmpty())
        bench::print(QStringLiteral("%1 console polling %2 at 9600 baud for %3 s: %4 ticks a second, "
                                    "program CPU %5 % of a core (target < 3 %)")
                         .arg(model, mode).arg(dt, 0, 'f', 1).arg(ticks / dt, 0, 'f', 1)
                         .arg(100 * cpu / dt, 0, 'f', 2));
    else
        bench::print(QStringLiteral("%1 console in %2, the scanner sending \"%3\" over and over at 9600 baud, "
                                    "for %4 s: program CPU %5 % of a core (target < 5 %)")
                         .arg(model, mode, stream).arg(dt, 0, 'f', 1).arg(100 * cpu / dt, 0, 'f', 2));

    console->Scantimer.stop();
    console->MSComm1.setPortOpen(false);
    delete console;
    control(simulator, QStringLiteral("quit"));
    simulator.closeWriteChannel();
    if (!simulator.waitForFinished(3000)) {
        simulator.kill();
        simulator.waitForFinished();
    }
    Module1::ResetState();
}

void run()
{
    // No message box may wait for a user here (a missing Searchlist.txt).
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });
    RegisterConsoles();
    measure("bc895", QStringLiteral("BC895"), QStringLiteral("MD00"));
    measure("bc245", QStringLiteral("BC245"), QStringLiteral("MD00"));
    Prompt::setResponder(nullptr);
    qunsetenv("KELMORA_COM1");
}

// A line without end (a scanner at another rate, a cable fault) and a flood
// of empty lines, while polling and in each trunk loop.
void streams()
{
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });
    RegisterConsoles();
    for (const char* stream : {"Z", "\\r"}) {
        const QString s = QString::fromLatin1(stream);
        measure("bc895", QStringLiteral("BC895"), QStringLiteral("MD00"), s);
        measure("bc245", QStringLiteral("BC245"), QStringLiteral("MD00"), s);
        measure("bc895", QStringLiteral("BC895"), QStringLiteral("MD07"), s);
        measure("bc895", QStringLiteral("BC895"), QStringLiteral("MD08"), s);
        measure("bc245", QStringLiteral("BC245"), QStringLiteral("MD09"), s);
    }
    Prompt::setResponder(nullptr);
    qunsetenv("KELMORA_COM1");
}

} // namespace

KELMORA_BENCH("polling", run);
KELMORA_BENCH("polling a misbehaving scanner", streams);
