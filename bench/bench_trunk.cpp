// The trunk ID loops of both consoles against a scanner at 9600 baud, with
// both grids full and a long trunked hit list: how long the loop takes for
// the wire time of the characters the line actually carried (the gaps
// between passes, the yields and the look-ups, count in its duration), and
// at what share of a core. Then the cost of a report against the length of
// the hit list, with a new talkgroup at every report.
#include "bench.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "state.h"
#include "widgets/flexgrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QListWidget>

namespace {

constexpr int kBaud = 9600;

QString sixDigits(int n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Channel grid full, the control channel in its last row (bank 10);
// talkgroup grid full, IDs 3001 to 4000 with tags; `lines` lines in the hit
// list, none of them a talkgroup heard.
void fill(ConsoleWindow& console, QListWidget* list2, int lines)
{
    for (int r = 1; r <= 300; ++r)
        console.MSFlexGrid1->setTextMatrix(r, 1, QStringLiteral("%1.0000").arg(100 + r));
    console.MSFlexGrid1->setTextMatrix(300, 1, QStringLiteral("851.5125"));
    for (int r = 1; r <= 1000; ++r) {
        console.MSFlexGrid2->setTextMatrix(r, 1, sixDigits(r + 3000));
        console.MSFlexGrid2->setTextMatrix(r, 2, QStringLiteral("Tag %1").arg(r));
    }
    for (int i = 0; i < lines; ++i)
        list2->addItem(sixDigits(i + 500000) + QStringLiteral(" - 01/01/2025 00:00:00 "));
}

struct Loop {
    sim::Model model;
    const char* mode;
    std::vector<std::string> talkgroups;
    int passes;
    int hitLines;
    bool hitsInView = false;   // the "Search Results" tab shown
};

// A busy evening: several talkgroups in turn, two of them tagged in the
// bank of the control channel, and now and then no talkgroup.
const std::vector<std::string> kBusy = {"003901", "000003", "003950", "000004", ""};

// A new talkgroup at every report.
std::vector<std::string> allNew(int count)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(sixDigits(100000 + i).toStdString());
    return ids;
}

template <class Console>
bench::Cost runLoop(const Loop& loop)
{
    auto sim = bench::startSim(loop.model);
    if (!sim)
        return {};
    auto* console = static_cast<Console*>(bench::openPaced(*sim, loop.model, kBaud));
    console->Frequency->setText(QStringLiteral("Scanning"));
    fill(*console, console->List2, loop.hitLines);
    if (loop.hitsInView)
        console->SSTab1->setCurrentIndex(3);
    // The filled window's painting is no part of the loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    sim->update([&](sim::ScannerState& s) {
        s.mode = loop.mode;
        s.trunk.talkgroups = loop.talkgroups;
        // The tick's own "MD" is the first; each pass asks once more.
        s.trunk.leaveAfterMd = loop.passes + 1;
    });

    const bench::Cost cost = bench::measure(*sim, [&] { console->runTick(); });

    console->MSComm1.setPortOpen(false);
    delete console;
    Prompt::setResponder(nullptr);
    Module1::ResetState();
    return cost;
}

bench::Cost runLoop(const Loop& loop)
{
    return loop.model == sim::Model::BC245 ? runLoop<Form2>(loop) : runLoop<Form4>(loop);
}

void loops()
{
    const int passes = 60;
    const struct {
        const char* name;
        Loop loop;
    } cases[] = {
        {"BC895XLT MD07 ID report loop", {sim::Model::BC895, "MD07", kBusy, passes, 1000}},
        {"BC895XLT MD08 unsolicited ID loop", {sim::Model::BC895, "MD08", kBusy, passes, 1000}},
        {"BC245XLT MD09 talkgroup search", {sim::Model::BC245, "MD09", kBusy, passes, 1000}},
        {"BC245XLT MD10 talkgroup search hold", {sim::Model::BC245, "MD10", kBusy, passes, 1000}},
        {"BC245XLT MD15 talkgroup search (E)", {sim::Model::BC245, "MD15", kBusy, passes, 1000}},
        {"BC245XLT MD16 talkgroup search hold (E)", {sim::Model::BC245, "MD16", kBusy, passes, 1000}},
    };
    for (const auto& c : cases) {
        const bench::Cost cost = runLoop(c.loop);
        if (cost.characters > 0)
            bench::printCost(QString::fromLatin1(c.name), c.loop.passes, QStringLiteral("pass"), cost, kBaud, 1.03,
                             1.5);
    }
}

// A report costs the same whatever the length of the hit list: the
// program's time a pass with a new talkgroup at every report, beside a
// short list and beside a long one, the list in view.
void hitListLength()
{
    const int passes = 60;
    for (const auto& [name, model, mode] : {std::tuple{"BC895XLT MD07", sim::Model::BC895, "MD07"},
                                            std::tuple{"BC245XLT MD09", sim::Model::BC245, "MD09"}}) {
        double perPass[2] = {};
        const int lengths[2] = {10, 10000};
        for (int i = 0; i < 2; ++i) {
            const bench::Cost cost = runLoop(Loop{model, mode, allNew(passes), passes, lengths[i], true});
            perPass[i] = 1000 * cost.cpu / passes;
        }
        bench::print(QStringLiteral("%1, a new talkgroup at every report: program CPU %2 ms a pass beside %3 hit "
                                    "lines, %4 ms beside %5 (ratio %6, target about 1)")
                         .arg(QString::fromLatin1(name)).arg(perPass[0], 0, 'f', 3).arg(lengths[0])
                         .arg(perPass[1], 0, 'f', 3).arg(lengths[1])
                         .arg(perPass[0] > 0 ? perPass[1] / perPass[0] : 0.0, 0, 'f', 2));
    }
}

} // namespace

KELMORA_BENCH("trunk loops", loops);
KELMORA_BENCH("trunk hit list length", hitListLength);
