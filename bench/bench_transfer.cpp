// The transfers at 9600 baud against the wire time of the characters the
// line actually carried (each command with its carriage return out, each
// reply with its carriage return back; the yields between channels count in
// the duration): the conventional download and upload of all 300 channels
// on either console, and the BC895XLT console's own trunked ID transfer.
#include "bench.h"

#include "console_bc895xlt/form4.h"
#include "dialogs/frmdownload.h"
#include "dialogs/frmupload.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"
#include "widgets/flexgrid.h"

#include <QLabel>
#include <string>

namespace {

constexpr int kBaud = 9600;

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

void timeRun(sim::ScannerSim& scanner, ConsoleWindow* console, TransferFrame* dialog, const QString& what)
{
    dialog->Command3_Click();
    const bench::Cost cost = bench::measure(scanner, [&] { dialog->Command1_Click(); });
    console->Scantimer.stop();
    bench::printCost(what, 1, QStringLiteral("run"), cost, kBaud, 1.03, 5.0);
}

void conventional()
{
    for (const auto& [model, name] : {std::pair{sim::Model::BC245, "BC245XLT"}, std::pair{sim::Model::BC895, "BC895XLT"}}) {
        auto scanner = bench::startSim(model);
        if (!scanner)
            return;
        scanner->update([](sim::ScannerState& s) { sim::loadMemory(s, fullMemory()); });
        ConsoleWindow* console = bench::openPaced(*scanner, model, kBaud);

        timeRun(*scanner, console, new frmDownload(console), QStringLiteral("%1 300-channel download").arg(name));
        timeRun(*scanner, console, new frmUpload(console), QStringLiteral("%1 300-channel upload").arg(name));

        console->MSComm1.setPortOpen(false);
        delete console;
        Prompt::setResponder(nullptr);
        Module1::ResetState();
    }
}

// The trunked bank the scanner stands on (its control channel in channel
// 271, bank J), lists A to E: 50 IDs read, and keyed in again.
void bc895Trunked()
{
    auto scanner = bench::startSim(sim::Model::BC895);
    if (!scanner)
        return;
    auto* console = static_cast<Form4*>(bench::openPaced(*scanner, sim::Model::BC895, kBaud));
    console->MSFlexGrid1->setTextMatrix(271, 1, QStringLiteral("851.5125"));
    scanner->update([](sim::ScannerState& s) {
        s.mode = "MD09";
        s.trunk.slot = 1;
    });
    console->mode->setText(QStringLiteral("MD09"));
    for (int r = 901; r <= 950; ++r)
        console->MSFlexGrid2->setTextMatrix(r, 1, QStringLiteral("%1").arg(r + 1000, 6, 10, QLatin1Char('0')));

    const bench::Cost down = bench::measure(*scanner, [&] { console->mnuOwnloadTrunk_Click(); });
    console->Scantimer.stop();
    bench::printCost(QStringLiteral("BC895XLT trunked ID download (lists A-E)"), 1, QStringLiteral("run"), down, kBaud,
                     1.03, 5.0);
    const bench::Cost up = bench::measure(*scanner, [&] { console->mnuUploadTrunk_Click(); });
    console->Scantimer.stop();
    bench::printCost(QStringLiteral("BC895XLT trunked ID upload (lists A-E)"), 1, QStringLiteral("run"), up, kBaud,
                     1.03, 5.0);

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();
}

} // namespace

KELMORA_BENCH("conventional transfers", conventional);
KELMORA_BENCH("bc895 trunked ID transfer", bc895Trunked);
