#include "bench.h"

#include "console_bc245xlt/form2.h"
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
    static std::vector<Entry> e;
    return e;
}
} // namespace

bool add(const char* name, std::function<void()> run)
{
    entries().push_back({name, std::move(run)});
    return true;
}

std::unique_ptr<sim::ScannerSim> startSim(sim::Model model)
{
    auto s = std::make_unique<sim::ScannerSim>(model);
    if (!s->start())
        return nullptr;
    qputenv("KELMORA_COM1", QByteArray::fromStdString(s->devicePath()));
    return s;
}

Form2* openPacedBc245(sim::ScannerSim& scanner, int baud)
{
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });
    Module1::Model = QStringLiteral("BC245");
    auto* console = new Form2;
    console->Show();
    console->Scantimer.stop();
    sim::Faults paced;
    paced.baud = baud;
    scanner.setFaults(paced);
    return console;
}

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double wireSeconds(int characters, int baud)
{
    return characters * 10.0 / baud;
}

void print(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
} // namespace bench

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;   // the benchmark's settings never touch the user's
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const bench::Entry& e : bench::entries()) {
        if (!only.isEmpty() && !QString::fromLatin1(e.name).contains(only))
            continue;
        bench::print(QStringLiteral("== %1").arg(QString::fromLatin1(e.name)));
        e.run();
    }
    return 0;
}
