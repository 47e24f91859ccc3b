// The BC245XLT polling tick against a scanner at 9600 baud in channel scan
// (MD00): how long a tick takes for the wire time of its exchanges, and at
// what share of a processor.
#include "bench.h"

#include "console_bc245xlt/form2.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"

namespace {

void run()
{
    auto sim = bench::startSim(sim::Model::BC245);
    if (!sim) {
        bench::print(QStringLiteral("no pseudo-terminal"));
        return;
    }
    sim::Faults paced;
    paced.baud = 9600;
    sim->setFaults(paced);
    sim->setMode("MD00");
    // No message box may wait for a user here (a missing Searchlist.txt).
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });

    Module1::Model = QStringLiteral("BC245");
    auto* console = new Form2;
    console->Show();
    console->Scantimer.stop();
    console->runTick();   // first tick: the display settles
    sim->clearCommands();

    const int ticks = 40;
    const double cpu0 = bench::threadCpuSeconds();
    const double t0 = bench::now();
    for (int i = 0; i < ticks; ++i)
        console->runTick();
    const double dt = bench::now() - t0;
    const double cpu = bench::threadCpuSeconds() - cpu0;

    // Wire time: every command with its carriage return out, its reply with
    // its carriage return back (the queries leave the scanner as it is).
    sim::ScannerState state = sim->state();
    int characters = 0;
    const std::vector<std::string> sent = sim->commands();
    for (const std::string& command : sent)
        characters += int(command.size()) + 1 + int(sim::bc245Reply(state, command).size()) + 1;
    const double wire = bench::wireSeconds(characters, 9600);

    bench::print(QStringLiteral("%1 ticks in MD00, %2 exchanges each, %3 characters on the wire each")
                     .arg(ticks).arg(double(sent.size()) / ticks, 0, 'f', 0).arg(characters / ticks));
    bench::print(QStringLiteral("tick: %1 ms for %2 ms of wire time, ratio %3 (target <= 1.10)")
                     .arg(1000 * dt / ticks, 0, 'f', 2).arg(1000 * wire / ticks, 0, 'f', 2)
                     .arg(dt / wire, 0, 'f', 3));
    bench::print(QStringLiteral("program CPU time: %1 ms a tick, %2 % of the duration")
                     .arg(1000 * cpu / ticks, 0, 'f', 2).arg(100 * cpu / dt, 0, 'f', 2));

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();   // the other benchmarks start from a fresh program
}

} // namespace

KELMORA_BENCH("bc245 tick", run);
