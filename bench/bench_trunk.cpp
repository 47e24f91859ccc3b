// The trunk ID loops against a scanner at 9600 baud, with both grids full
// and a long trunked hit list: how long a pass takes for the wire time of
// its exchanges (a loop pass adds the look-ups in the grids and the hit
// list to its exchanges), and at what share of a processor.
#include "bench.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"
#include "widgets/flexgrid.h"

#include <QLabel>
#include <QListWidget>

namespace {

// Channel grid full, the control channel in its last row; talkgroup grid
// full; 1000 lines in the hit list, none of them the talkgroups heard.
void fill(ConsoleWindow& console, QListWidget* list2)
{
    for (int r = 1; r <= 300; ++r)
        console.MSFlexGrid1->setTextMatrix(r, 1, QStringLiteral("%1.0000").arg(100 + r));
    console.MSFlexGrid1->setTextMatrix(300, 1, QStringLiteral("851.5125"));
    for (int r = 1; r <= 1000; ++r) {
        console.MSFlexGrid2->setTextMatrix(r, 1, QStringLiteral("%1").arg(r + 3000, 6, 10, QLatin1Char('0')));
        console.MSFlexGrid2->setTextMatrix(r, 2, QStringLiteral("Tag %1").arg(r));
    }
    for (int i = 0; i < 1000; ++i)
        list2->addItem(QStringLiteral("%1 - 01/01/2025 00:00:00 ").arg(i + 5000, 6, 10, QLatin1Char('0')));
}

template <class Console>
void measure(const char* what, sim::Model model, const char* mode, int passes)
{
    auto sim = bench::startPacedSim(model, 9600);
    if (!sim)
        return;
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });

    Module1::Model = model == sim::Model::BC245 ? QStringLiteral("BC245") : QStringLiteral("BC895");
    auto* console = new Console;
    console->Show();
    console->Scantimer.stop();
    console->Frequency->setText(QStringLiteral("Scanning"));
    fill(*console, console->List2);
    sim->update([&](sim::ScannerState& s) {
        s.mode = mode;
        s.trunk.talkgroups = {"000001", "000002", "000003", "000004"};
        s.trunk.leaveAfterMd = passes + 1;
    });
    sim->clearCommands();
    sim::ScannerState start = sim->state();

    const double cpu0 = bench::threadCpuSeconds();
    const double t0 = bench::now();
    console->runTick();
    const double dt = bench::now() - t0;
    const double cpu = bench::threadCpuSeconds() - cpu0;

    const std::vector<std::string> sent = sim->commands();
    const int characters = bench::wireCharacters(start, sent);
    const double wire = bench::wireSeconds(characters, 9600);

    bench::print(QStringLiteral("%1: %2 passes, %3 exchanges, %4 characters on the wire a pass")
                     .arg(QString::fromLatin1(what)).arg(passes).arg(sent.size()).arg(characters / passes));
    bench::printTiming(QStringLiteral("pass"), passes, dt, wire, cpu);

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();
}

} // namespace

KELMORA_BENCH("bc895 ID report loop", [] { measure<Form4>("MD07", sim::Model::BC895, "MD07", 40); });
KELMORA_BENCH("bc245 talkgroup search loop", [] { measure<Form2>("MD09", sim::Model::BC245, "MD09", 40); });
