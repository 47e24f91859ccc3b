// The program while it polls: each console opened as the start-up opens it,
// on the standalone simulator (its own process) at 9600 baud in channel scan
// (MD00), its polling timer running and window events flowing. Measures the
// whole program's share of a processor over 10 s.
#include "bench.h"

#include "consoles.h"
#include "link/consolewindow.h"
#include "link/module1.h"
#include "link/prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <sys/resource.h>

namespace {

double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Lets the program run on its own, as it does for a user, for `seconds`.
void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void measure(const char* simModel, const QString& model)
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
    runFor(1.0);   // the display settles

    const double seconds = 10.0;
    ticks = 0;
    const double cpu0 = processCpuSeconds();
    const double t0 = bench::now();
    runFor(seconds);
    const double dt = bench::now() - t0;
    const double cpu = processCpuSeconds() - cpu0;

    bench::print(QStringLiteral("%1 console polling MD00 at 9600 baud for %2 s: %3 ticks a second, "
                                "program CPU %4 % of a core (target < 3 %)")
                     .arg(model).arg(dt, 0, 'f', 1).arg(ticks / dt, 0, 'f', 1).arg(100 * cpu / dt, 0, 'f', 2));

    console->Scantimer.stop();
    console->MSComm1.setPortOpen(false);
    delete console;
    simulator.write("quit\n");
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
    measure("bc895", QStringLiteral("BC895"));
    measure("bc245", QStringLiteral("BC245"));
    Prompt::setResponder(nullptr);
    qunsetenv("KELMORA_COM1");
}

} // namespace

KELMORA_BENCH("polling", run);
