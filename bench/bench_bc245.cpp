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
    auto sim = bench::startPacedSim(sim::Model::BC245, 9600);
    if (!sim)
        return;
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
    const std::vector<std::string> sent = sim->commands();
    const int characters = bench::wireCharacters(sim->state(), sent);
    const double wire = bench::wireSeconds(characters, 9600);

    bench::print(QStringLiteral("%1 ticks in MD00, %2 exchanges each, %3 characters on the wire each")
                     .arg(ticks).arg(double(sent.size()) / ticks, 0, 'f', 0).arg(characters / ticks));
    bench::printTiming(QStringLiteral("tick"), ticks, dt, wire, cpu);

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();   // the other benchmarks start from a fresh program
}

} // namespace

KELMORA_BENCH("bc245 tick", run);
