// The conventional transfers of all 300 channels against a BC245XLT at 9600
// baud: how long the download and the upload take for the wire time of
// their exchanges (each command with its carriage return out, its reply with
// its carriage return back).
#include "bench.h"

#include "channel_memory.h"
#include "console_bc245xlt/form2.h"
#include "dialogs/frmdownload.h"
#include "dialogs/frmupload.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"

#include <string>

namespace {

// Every channel programmed, with delay, lockout and tones spread over them.
std::string fullMemory()
{
    std::string text;
    for (int ch = 1; ch <= 300; ++ch) {
        const std::string flags = ch % 7 == 0 ? "D" : ch % 11 == 0 ? "L" : "-";
        text += std::to_string(ch) + " " + std::to_string(140 + ch) + ".1250 " + flags + " "
            + std::to_string(ch % 39) + "\n";
    }
    return text;
}

// The wire time of the commands the scanner received since `before`, each
// answered as the scanner in that state answers it.
double wireSeconds(sim::ScannerState before, const std::vector<std::string>& sent, int* exchanges)
{
    int characters = 0;
    for (const std::string& command : sent)
        characters += int(command.size()) + 1 + int(sim::bc245Reply(before, command).size()) + 1;
    *exchanges = int(sent.size());
    return bench::wireSeconds(characters, 9600);
}

void timeRun(sim::ScannerSim& scanner, ConsoleWindow* console, TransferFrame* dialog, const QString& what)
{
    const sim::ScannerState before = scanner.state();
    scanner.clearCommands();
    dialog->Command3_Click();
    const double cpu0 = bench::threadCpuSeconds();
    const double t0 = bench::now();
    dialog->Command1_Click();
    const double dt = bench::now() - t0;
    const double cpu = bench::threadCpuSeconds() - cpu0;
    console->Scantimer.stop();
    int exchanges = 0;
    const double wire = wireSeconds(before, scanner.commands(), &exchanges);
    bench::print(QStringLiteral("300-channel %1 at 9600 baud: %2 exchanges, %3 s for %4 s of wire time, "
                                "ratio %5 (target <= 1.05); program CPU %6 %")
                     .arg(what).arg(exchanges).arg(dt, 0, 'f', 3).arg(wire, 0, 'f', 3).arg(dt / wire, 0, 'f', 3)
                     .arg(100 * cpu / dt, 0, 'f', 1));
}

void run()
{
    auto scanner = bench::startSim(sim::Model::BC245);
    if (!scanner)
        return;
    scanner->update([](sim::ScannerState& s) { sim::loadMemory(s, fullMemory()); });
    Form2* console = bench::openPacedBc245(*scanner, 9600);

    timeRun(*scanner, console, new frmDownload(console), QStringLiteral("download"));
    timeRun(*scanner, console, new frmUpload(console), QStringLiteral("upload"));

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();
}

} // namespace

KELMORA_BENCH("conventional transfers", run);
