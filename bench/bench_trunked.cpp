// The trunked download of all 1000 talkgroup slots from a BC245XLT at 9600
// baud: how long it takes for the wire time of its exchanges (each command
// with its carriage return out, its reply with its carriage return back)
// plus the waits for the scanner to start trunking on each bank, and how
// much of a core the program uses during those waits.
#include "bench.h"

#include "console_bc245xlt/form2.h"
#include "dialogs/frmdownloadtrs.h"
#include "dialogs/trunktransfer.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"

namespace {

void run()
{
    auto scanner = bench::startSim(sim::Model::BC245);
    if (!scanner)
        return;
    // Every bank trunked, every slot programmed, a priority slot in most lists.
    scanner->update([](sim::ScannerState& s) {
        for (int b = 0; b < 10; ++b)
            s.bc245.channels[size_t(30 * b)].trunked = true;
        for (int i = 0; i < 1000; ++i)
            s.talkgroups.ids[size_t(i)] = 16 * (i + 1);
        for (int l = 0; l < 100; ++l)
            s.talkgroups.priority[size_t(l)] = l % 11;
        s.mode = "MD11";
    });
    Form2* console = bench::openPacedBc245(*scanner, 9600);

    double waitWall = 0, waitCpu = 0, wall0 = 0, cpu0 = 0;
    int waits = 0;
    TrunkTransfer::WaitWatcher = [&](bool begins) {
        if (begins) {
            wall0 = bench::now();
            cpu0 = bench::threadCpuSeconds();
            return;
        }
        waitWall += bench::now() - wall0;
        waitCpu += bench::threadCpuSeconds() - cpu0;
        ++waits;
    };

    sim::ScannerState replay = scanner->state();
    scanner->clearCommands();
    auto* dialog = new frmDownloadtrs(console);
    dialog->Command3_Click();
    const double t0 = bench::now();
    dialog->Command1_Click();
    const double dt = bench::now() - t0;
    console->Scantimer.stop();

    int characters = 0;
    const std::vector<std::string> sent = scanner->commands();
    for (const std::string& command : sent)
        characters += int(command.size()) + 1 + int(sim::bc245Reply(replay, command).size()) + 1;
    const double wire = bench::wireSeconds(characters, 9600);
    const double nominalWaits = waits * std::chrono::duration<double>(TrunkTransfer::StartWait).count();
    bench::print(QStringLiteral("1000-ID trunked download at 9600 baud: %1 exchanges, %2 s for %3 s of wire time "
                                "and %4 s of waits, ratio %5 (target <= 1.05)")
                     .arg(sent.size()).arg(dt, 0, 'f', 3).arg(wire, 0, 'f', 3).arg(nominalWaits, 0, 'f', 1)
                     .arg(dt / (wire + nominalWaits), 0, 'f', 3));
    bench::print(QStringLiteral("program CPU during the %1 waits for trunking: %2 ms in %3 s, %4 % of a core "
                                "(target < 1 %)")
                     .arg(waits).arg(1000 * waitCpu, 0, 'f', 1).arg(waitWall, 0, 'f', 2)
                     .arg(waitWall > 0 ? 100 * waitCpu / waitWall : 0.0, 0, 'f', 3));

    TrunkTransfer::WaitWatcher = nullptr;
    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();
}

} // namespace

KELMORA_BENCH("trunked download", run);
