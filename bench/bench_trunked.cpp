// The trunked download and upload of all 1000 talkgroup slots of a BC245XLT
// at 9600 baud: how long each takes for the wire time of the characters the
// line actually carried plus the waits for the scanner to start trunking on
// each bank, and how much of a core the program uses during those waits.
#include "bench.h"

#include "console_bc245xlt/form2.h"
#include "dialogs/frmdownloadtrs.h"
#include "dialogs/frmuploadtrs.h"
#include "dialogs/trunktransfer.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"

namespace {

template <class Dialog>
void timeRun(sim::ScannerSim& scanner, Form2* console, const QString& what)
{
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

    auto* dialog = new Dialog(console);
    dialog->Command3_Click();
    const bench::Cost cost = bench::measure(scanner, [&] { dialog->Command1_Click(); });
    console->Scantimer.stop();

    const double wire = bench::wireSeconds(int(cost.characters), 9600);
    const double nominalWaits = waits * std::chrono::duration<double>(TrunkTransfer::StartWait).count();
    bench::print(QStringLiteral("1000-ID trunked %1 at 9600 baud: %2 exchanges, %3 s for %4 s of wire time "
                                "and %5 s of waits, ratio %6; without the waits %7 s, ratio %8 (target <= 1.03)")
                     .arg(what).arg(cost.commands).arg(cost.seconds, 0, 'f', 3).arg(wire, 0, 'f', 3)
                     .arg(nominalWaits, 0, 'f', 1).arg(cost.seconds / (wire + nominalWaits), 0, 'f', 3)
                     .arg(cost.seconds - waitWall, 0, 'f', 3).arg((cost.seconds - waitWall) / wire, 0, 'f', 3));
    bench::print(QStringLiteral("    program CPU %1 % of a core; during the %2 waits for trunking: %3 ms in %4 s, "
                                "%5 % of a core (target < 1 %)")
                     .arg(100 * cost.cpu / cost.seconds, 0, 'f', 2).arg(waits).arg(1000 * waitCpu, 0, 'f', 1)
                     .arg(waitWall, 0, 'f', 2).arg(waitWall > 0 ? 100 * waitCpu / waitWall : 0.0, 0, 'f', 3));
    bench::printEarlier(QStringLiteral("1000-ID trunked %1, without the waits").arg(what));
    TrunkTransfer::WaitWatcher = nullptr;
}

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
    auto* console = static_cast<Form2*>(bench::openPaced(*scanner, sim::Model::BC245, 9600));

    timeRun<frmDownloadtrs>(*scanner, console, QStringLiteral("download"));
    // The upload writes back what the download read.
    timeRun<frmUploadtrs>(*scanner, console, QStringLiteral("upload"));

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();
}

} // namespace

KELMORA_BENCH("trunked transfers", run);
