// The BC895XLT console: how close a polling tick stays to the wire time of
// its exchanges with a scanner at 9600 baud, the program's own time per tick
// besides its exchanges, and the start-up's grid layout.
#include "bench.h"

#include "widgets/flexgrid.h"
#include "console_bc895xlt/form4.h"
#include "console/gridlayout.h"
#include "link/module1.h"
#include "link/prompt.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A BC895XLT stopped on channel 12 while scanning: the tick's longest
// channel display (with the priority channel query).
void onChannel(sim::ScannerState& s)
{
    s.mode = "MD00";
    s.bc895.channel = 12;
    s.bc895.channels[11] = {1465200, false, true, false, false, 12};
    s.bc895.ctcss = true;
    s.bc895.squelchOpen = true;
    s.bc895.signal = 20;
}

// Characters on the wire for the commands of one tick: each command and its
// carriage return out, each reply and its carriage return back.
int wireCharacters(const sim::ScannerState& state, const std::vector<std::string>& commands)
{
    sim::ScannerState st = state;
    int n = 0;
    for (const std::string& c : commands)
        n += int(c.size()) + 1 + int(sim::bc895Reply(st, c).size()) + 1;
    return n;
}

std::unique_ptr<Form4> openConsole()
{
    auto form = std::make_unique<Form4>();
    form->Show();
    form->Scantimer.stop();
    return form;
}

void run()
{
    // No dialog may wait for a user here (a missing Searchlist.txt beside the benchmark).
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });
    auto scanner = bench::startSim(sim::Model::BC895);
    if (!scanner)
        return;
    scanner->update(onChannel);
    Module1::Model = QStringLiteral("BC895");
    std::unique_ptr<Form4> form = openConsole();
    for (int i = 0; i < 5; ++i)
        form->runTick();   // warm up

    // --- the tick against its wire time at 9600 baud ---------------------------
    scanner->clearCommands();
    form->runTick();
    const std::vector<std::string> perTick = scanner->commands();
    const int chars = wireCharacters(scanner->state(), perTick);

    sim::Faults paced;
    paced.baud = 9600;
    scanner->setFaults(paced);
    const int pacedTicks = 40;
    double t0 = bench::now();
    for (int i = 0; i < pacedTicks; ++i)
        form->runTick();
    const double pacedSeconds = bench::now() - t0;
    const double wire = pacedTicks * bench::wireSeconds(chars, 9600);
    bench::print(QStringLiteral("MD00 tick at 9600 baud: %1 exchanges, %2 characters; %3 ms a tick for %4 ms of wire time, "
                                "ratio %5 (target <= 1.10)")
                     .arg(perTick.size()).arg(chars)
                     .arg(1000 * pacedSeconds / pacedTicks, 0, 'f', 2)
                     .arg(1000 * wire / pacedTicks, 0, 'f', 2)
                     .arg(pacedSeconds / wire, 0, 'f', 3));

    // --- the program's own time per tick, its exchanges excluded ---------------
    // Whole ticks against the same exchanges alone, with a scanner answering
    // at once, in alternating rounds; the median difference per tick.
    scanner->clearFaults();
    QStringList sequence;
    for (const std::string& c : perTick)
        sequence << QString::fromStdString(c);
    const int rounds = 31, ticksPerRound = 20;
    std::vector<double> own;
    double cpu = 0, wholeSum = 0;
    for (int r = 0; r < rounds; ++r) {
        t0 = bench::now();
        for (int i = 0; i < ticksPerRound; ++i)
            for (const QString& c : sequence)
                Module1::SendCommand(c);
        const double exchangesOnly = bench::now() - t0;
        const double cpu0 = bench::threadCpuSeconds();
        t0 = bench::now();
        for (int i = 0; i < ticksPerRound; ++i)
            form->runTick();
        const double whole = bench::now() - t0;
        cpu += bench::threadCpuSeconds() - cpu0;
        wholeSum += whole;
        own.push_back((whole - exchangesOnly) / ticksPerRound);
    }
    std::sort(own.begin(), own.end());
    const double ownMs = std::max(0.0, 1000 * own[own.size() / 2]);
    bench::print(QStringLiteral("program time per tick, exchanges excluded: %1 ms (target < 1 ms); "
                                "whole tick %2 ms with a scanner answering at once; program CPU %3 ms a tick")
                     .arg(ownMs, 0, 'f', 3)
                     .arg(1000 * wholeSum / (rounds * ticksPerRound), 0, 'f', 3)
                     .arg(1000 * cpu / (rounds * ticksPerRound), 0, 'f', 3));
    form.reset();

    // --- the start-up's grid layout: 1,300 row labels ----------------------------
    const int layouts = 20;
    double layoutSeconds = 0;
    for (int i = 0; i < layouts; ++i) {
        Form4 fresh;
        t0 = bench::now();
        LayoutChannelGrid(*fresh.MSFlexGrid1, Bc895ChannelHeaders());
        LayoutTalkgroupGrid(*fresh.MSFlexGrid2, TalkgroupHeaders(QStringLiteral("Channel")));
        layoutSeconds += bench::now() - t0;
    }
    bench::print(QStringLiteral("grid layout at start-up (1,300 row labels): %1 ms (target well under 100 ms)")
                     .arg(1000 * layoutSeconds / layouts, 0, 'f', 2));
    t0 = bench::now();
    form = openConsole();
    bench::print(QStringLiteral("whole console start-up, window shown: %1 ms").arg(1000 * (bench::now() - t0), 0, 'f', 1));
    form.reset();
    Prompt::setResponder(nullptr);
}

} // namespace

KELMORA_BENCH("bc895 console", run);
