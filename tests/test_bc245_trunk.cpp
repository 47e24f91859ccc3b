// The BC245XLT trunk display: "Program Frequencies", the trunk programming
// prompt, the talkgroup search loop with its command order, ID forms, tags,
// hit list and exits, and the talkgroup scan.
#include "support/fixtures.h"
#include "support/looptrigger.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "link/module1.h"
#include "widgets/fitlabel.h"
#include "widgets/flexgrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QStatusBar>

using namespace testing;

namespace {

const QStringList kFrame = {"SI", "LL", "LU", "LO", "PR", "DL", "LT", "MD"};
const QStringList kPass = {"DL", "IDN", "WI", "AF", "MD", "LT"};
const QString kNone = "- -   - - -";

QStringList repeat(const QStringList& l, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out += l;
    return out;
}

// The ID field and what follows the date and time of each hit line.
QStringList hits(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        const QString l = list->item(i)->text();
        out << l.section(" - ", 0, 0) + " |" + l.mid(l.indexOf(" Bank: ") + 1);
    }
    return out;
}

} // namespace

class TestBc245Trunk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterConsoles(); }
    void init();
    void cleanup();

    void programFrequencies_data();
    void programFrequencies();
    void systemTypePrompt_data();
    void systemTypePrompt();
    void firstTickSendsTheScannerScanning_data();
    void firstTickSendsTheScannerScanning();

    void talkgroupSearchLoop();
    void idFormsAndTags_data();
    void idFormsAndTags();
    void holdKeepsTheTalkgroup();
    void holdFromTheStartLogsNothing();
    void noLineMeansNoTalkgroup();
    void shortIdIsLoggedBesideAMatchingTag();
    void keyedNumberDuringTheLoop();

    void loopEndsOnTimeout();
    void brokenReplyEndsTheLoop_data();
    void brokenReplyEndsTheLoop();
    void brokenClosingIsNoted();
    void loopEndsWhenTheConsoleCloses();
    void loopEndsWhenTheConsolesSwap();

    void talkgroupScan_data();
    void talkgroupScan();
    void frequencyIdAlternates();

    void longTextsFitTheDisplay();

private:
    // One tick in `mode` whose loop leaves the mode after `passes` passes.
    QStringList loop(const char* mode, int passes, std::vector<std::string> talkgroups, bool decimal = true);
    QStringList tick();

    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
    QPointer<Form2> c_;
};

void TestBc245Trunk::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
    sim_ = startSim(sim::Model::BC245);
    QVERIFY(sim_);
    c_ = openConsole<Form2>(QStringLiteral("BC245"));
    QVERIFY(c_);
    c_->Frequency->setText("Scanning");   // past the window's design text
    // The control channel 851.5125 MHz stands in channel 31, bank 2 (index
    // 1): its talkgroups are rows 101 to 200.
    c_->MSFlexGrid1->setTextMatrix(31, 1, "851.5125");
    c_->MSFlexGrid2->setTextMatrix(101, 1, "09-102");
    c_->MSFlexGrid2->setTextMatrix(101, 2, "Fire");
    c_->MSFlexGrid2->setTextMatrix(102, 1, "02-05-");
    c_->MSFlexGrid2->setTextMatrix(102, 2, "Fleet 2-5");
    c_->MSFlexGrid2->setTextMatrix(103, 1, "000100");
    c_->MSFlexGrid2->setTextMatrix(103, 2, "Ops");
}

void TestBc245Trunk::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

QStringList TestBc245Trunk::tick()
{
    sim_->clearCommands();
    c_->runTick();
    return toQt(sim_->commands());
}

QStringList TestBc245Trunk::loop(const char* mode, int passes, std::vector<std::string> talkgroups, bool decimal)
{
    sim_->update([&](sim::ScannerState& s) {
        s.mode = mode;
        s.bc245.edacsDecimal = decimal;
        s.trunk.talkgroups = std::move(talkgroups);
        s.trunk.reported = 0;
        s.trunk.leaveAfterMd = passes + 1;   // the frame's "MD" counts too
        s.trunk.leaveTo = "MD00";
    });
    return tick();
}

void TestBc245Trunk::programFrequencies_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("keyed");
    QTest::newRow("MD06") << "MD06" << false;
    QTest::newRow("MD07") << "MD07" << false;
    QTest::newRow("MD06 while a number is keyed") << "MD06" << true;
}

void TestBc245Trunk::programFrequencies()
{
    QFETCH(QString, mode);
    QFETCH(bool, keyed);
    Module1::KeyEntry = keyed;
    sim_->setMode(mode.toStdString());
    QCOMPARE(tick(), keyed ? kFrame : kFrame + QStringList{"WI"});
    QCOMPARE(c_->Frequency->text(), keyed ? QString("Scanning") : QString("851.5125"));
    QCOMPARE(c_->Alpha->text(), QString("Program Frequencies"));
    QVERIFY(!c_->Trunk->isHidden());
    QVERIFY(c_->Channel->isHidden());
    // Any other mode shows the channel label again.
    sim_->setMode("MD13");
    tick();
    QVERIFY(!c_->Channel->isHidden());
}

void TestBc245Trunk::systemTypePrompt_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("alpha");
    QTest::newRow("no bank keyed") << false << "EDACS" << "" << "Select Bank";
    QTest::newRow("EDACS") << true << "EDACS" << "EDACS      " << "Select System Type";
    QTest::newRow("Type 1") << true << "TYPE1" << "E1         " << "Select System Type";
    QTest::newRow("E2-900 shows itself") << true << "E2-900" << "E2-900     " << "Select System Type";
    QTest::newRow("unknown word") << true << "E3-999" << "" << "Select System Type";
}

void TestBc245Trunk::systemTypePrompt()
{
    QFETCH(bool, selected);
    QFETCH(QString, word);
    QFETCH(QString, frequency);
    QFETCH(QString, alpha);
    Module1::TrunkBankSelected = selected;
    Module1::KeyEntry = true;   // not looked at
    c_->Channel->setText("12");
    sim_->setMode("MD08");
    sim_->setReply("TB", ("TB D " + word).toStdString());   // bank 4 keyed for programming
    QCOMPARE(tick(), selected ? kFrame + QStringList{"TB"} : kFrame);
    QCOMPARE(c_->Frequency->text(), frequency);
    QCOMPARE(c_->Alpha->text(), alpha);
    QCOMPARE(c_->Channel->text(), selected ? QString("12") : QString());
    QVERIFY(!c_->Trunk->isHidden());
}

void TestBc245Trunk::firstTickSendsTheScannerScanning_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("after");
    QTest::newRow("MD09") << "MD09" << "MD11";
    QTest::newRow("MD16") << "MD16" << "MD17";
}

void TestBc245Trunk::firstTickSendsTheScannerScanning()
{
    QFETCH(QString, mode);
    QFETCH(QString, after);
    c_->Frequency->setText("888.8888");
    sim_->setMode(mode.toStdString());
    QCOMPARE(tick(), kFrame + QStringList{"KEY00"});
    QCOMPARE(QString::fromStdString(sim_->mode()), after);
    QCOMPARE(c_->Frequency->text(), QString("888.8888"));
}

void TestBc245Trunk::talkgroupSearchLoop()
{
    c_->Alpha->setText("Old");
    const QStringList sent = loop("MD09", 4, {"001234", "001234", "000300", ""});
    QCOMPARE(sent, kFrame + QStringList{"IDN"} + repeat(kPass, 4) + QStringList{"IDF"});
    // Each talkgroup once, with the bank of the control channel and the tag
    // found in either form: 1234 is 09-102, 300 belongs to fleet 02-05-.
    QCOMPARE(hits(c_->List2), QStringList({"1234 |Bank: 2 (Fire)", "300 |Bank: 2 (Fleet 2-5)"}));
    // The line without a talkgroup leaves the display line as it was.
    QCOMPARE(c_->Frequency->text(), QString("300"));
    QCOMPARE(c_->Alpha->text(), QString());
    QCOMPARE(Module1::Mode, QString("MD00"));
    QCOMPARE(c_->mode->text(), QString("MD00"));
    QCOMPARE(c_->TrunkType->text(), QString("M"));
    QVERIFY(c_->Scantimer.isActive());   // polling again after the loop
    QVERIFY(!c_->Trunk->isHidden() && !c_->Search->isHidden() && c_->Hold->isHidden() && c_->Scan->isHidden());
    QVERIFY(c_->Bank[10]->isHidden());
    QCOMPARE(c_->Channel->text(), QString());
}

void TestBc245Trunk::idFormsAndTags_data()
{
    QTest::addColumn<bool>("decimal");   // the scanner's "EDACS Decimal Mode"
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<long>("control");
    QTest::addColumn<QString>("bank");
    QTest::newRow("decimal, tagged in AFS form") << true << "001234" << "1234" << "Fire" << 8515125L << "2";
    QTest::newRow("decimal, tagged as written") << true << "000100" << "100" << "Ops" << 8515125L << "2";
    QTest::newRow("decimal, its fleet tagged") << true << "000300" << "300" << "Fleet 2-5" << 8515125L << "2";
    QTest::newRow("AFS, tagged as written") << false << "09-102" << "09-102 " << "Fire" << 8515125L << "2";
    QTest::newRow("AFS, tagged in decimal form") << false << "00-124" << "00-124 " << "Ops" << 8515125L << "2";
    QTest::newRow("AFS: no fleet prefix") << false << "02-054" << "02-054 " << "" << 8515125L << "2";
    QTest::newRow("control channel in no bank") << true << "001234" << "1234" << "" << 8600000L << "1";
}

void TestBc245Trunk::idFormsAndTags()
{
    QFETCH(bool, decimal);
    QFETCH(QString, id);
    QFETCH(QString, shown);
    QFETCH(QString, alpha);
    QFETCH(long, control);
    QFETCH(QString, bank);
    sim_->update([&](sim::ScannerState& s) { s.trunk.controlFrequency = control; });
    loop("MD15", 1, {id.toStdString()}, decimal);
    QCOMPARE(c_->Frequency->text(), shown);
    QCOMPARE(c_->Alpha->text(), alpha);
    QCOMPARE(c_->TrunkType->text(), QString("E"));
    QCOMPARE(hits(c_->List2),
             QStringList({shown + " |Bank: " + bank + " " + (alpha.isEmpty() ? QString() : "(" + alpha + ")")}));
}

void TestBc245Trunk::holdKeepsTheTalkgroup()
{
    c_->chkSkip->setChecked(true);
    // After the first pass the user holds the search.
    LoopTrigger hold(*sim_, "LT", 2, [this] {
        sim_->update([](sim::ScannerState& s) {
            s.mode = "MD10";
            s.trunk.leaveAfterMd = 2;
        });
    });
    // The mode the scanner answers next is the hold: the third pass holds.
    const QStringList sent = loop("MD09", 100, {"001234", "001234", "000100"});
    QVERIFY(hold.fired);
    // Every ID line makes the scanner search on, also while it holds.
    QCOMPARE(sent, kFrame + QStringList{"IDN"} + repeat(QStringList{"DL", "IDN", "WI", "AF", "KEY09", "MD", "LT"}, 3)
                       + QStringList{"IDF"});
    // The held talkgroup stays on display; the lines' IDs are passed over.
    QCOMPARE(c_->Frequency->text(), QString("1234"));
    QCOMPARE(c_->Alpha->text(), QString("Fire"));
    QCOMPARE(hits(c_->List2), QStringList({"1234 |Bank: 2 (Fire)"}));
    QVERIFY(!c_->Hold->isHidden());
}

void TestBc245Trunk::holdFromTheStartLogsNothing()
{
    // The hold began before any talkgroup came: there is none to log.
    loop("MD16", 2, {"001234"});
    QCOMPARE(c_->List2->count(), 0);
    QCOMPARE(c_->Frequency->text(), QString());
    QVERIFY(!c_->Hold->isHidden());
    QCOMPARE(c_->TrunkType->text(), QString("E"));
}

void TestBc245Trunk::noLineMeansNoTalkgroup()
{
    c_->List2->clear();
    loop("MD09", 1, {"001234"});
    QCOMPARE(c_->Frequency->text(), QString("1234"));
    sim_->setReply("IDN", "OK");   // nothing follows the reply
    const QStringList sent = loop("MD09", 1, {"001234"});
    QCOMPARE(sent, kFrame + QStringList({"IDN", "DL", "IDN", "MD", "LT", "IDF"}));
    QCOMPARE(c_->Frequency->text(), kNone);
    QCOMPARE(c_->Alpha->text(), QString());
    QCOMPARE(c_->List2->count(), 1);
}

void TestBc245Trunk::shortIdIsLoggedBesideAMatchingTag()
{
    c_->List2->addItem("1234 - 05/05/2025 15:55:05 Bank: 1 (Unit 5)");
    loop("MD09", 2, {"000005", "001234"});
    QCOMPARE(hits(c_->List2), QStringList({"1234 |Bank: 1 (Unit 5)", "5 |Bank: 2 "}));
}

void TestBc245Trunk::keyedNumberDuringTheLoop()
{
    Module1::KeyEntry = true;
    c_->Frequency->setText("85");
    const QStringList sent = loop("MD09", 1, {"001234"});
    // No conversion while keying; the hit is still logged, in bank 1 for want of a look-up.
    QCOMPARE(sent, kFrame + QStringList({"IDN", "DL", "IDN", "WI", "MD", "LT", "IDF"}));
    QCOMPARE(c_->Frequency->text(), QString("85"));
    QCOMPARE(hits(c_->List2), QStringList({"1234 |Bank: 1 "}));
}

void TestBc245Trunk::loopEndsOnTimeout()
{
    sim::Faults silent;
    silent.silentFrom = int(kFrame.size()) + 1 + int(kPass.size()) + 2;   // the second pass's "IDN"
    sim_->setFaults(silent);
    const QStringList sent = loop("MD09", 100, {"001234"});
    QCOMPARE(sent.last(), QString("IDN"));
    QCOMPARE(sent.size(), silent.silentFrom);   // no "IDF" on a closed port
    QCOMPARE(prompts_->texts(), QStringList({kNotResponding}));
    QVERIFY(!c_->MSComm1.PortOpen());
    QVERIFY(!c_->Scantimer.isActive());   // idle until the user reconnects
    QVERIFY(!c_->tickRunning());
}

void TestBc245Trunk::brokenReplyEndsTheLoop_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("burst");        // replies broken in a row from there
    QTest::addColumn<QString>("place");    // as the status line names it
    for (const char* kind : {"cut", "runon"}) {
        QTest::addRow("MD09, %s at the first pass's WI", kind)
            << "MD09" << "WI" << 1 << kind << 1 << "the frequency the scanner is on";
        QTest::addRow("MD16, %s at the first pass's MD", kind) << "MD16" << "MD" << 2 << kind << 1 << "the scanner's mode";
    }
    QTest::newRow("MD09, runon at the second pass's IDN")
        << "MD09" << "IDN" << 3 << "runon" << 1 << "switching ID reports on";
    // Half of the reply and of the ID line the scanner sends behind it.
    QTest::newRow("MD09, cut at the second pass's IDN")
        << "MD09" << "IDN" << 3 << "cut" << 1 << "a talkgroup ID the scanner sent";
    // Line noise over the reply and the closing "IDF" after it: the search
    // starts over on the next tick all the same, so nothing alarming is said.
    QTest::newRow("MD09, a burst of noise from the first pass's WI")
        << "MD09" << "WI" << 1 << "cut" << 2 << "the frequency the scanner is on";
}

void TestBc245Trunk::brokenReplyEndsTheLoop()
{
    // A reply cut off or run on inside the talkgroup search: nothing more
    // of the loop, then "IDF" all the same, a word on the status line that
    // names the reply and says that polling went on, shown whole, and polling
    // on again with the port open: the next tick searches again.
    QFETCH(QString, mode);
    QFETCH(QString, broken);
    QFETCH(int, nth);
    QFETCH(QString, kind);
    QFETCH(int, burst);
    QFETCH(QString, place);
    breakReply(*sim_, broken.toStdString(), nth, kind);
    sim::Faults f = sim_->faults();
    f.breakReply.burst = burst;
    sim_->setFaults(f);
    const QStringList sent = loop(qPrintable(mode), 6, {"001234"});
    qsizetype at = -1;
    for (int seen = 0; seen < nth;)
        seen += sent.at(++at) == broken ? 1 : 0;
    QCOMPARE(sent.mid(at + 1), QStringList{"IDF"});
    QVERIFY(prompts_->requests.isEmpty());
    QCOMPARE(untimed(c_->statusNote()), "Unreadable reply for " + place
                                            + " in the talkgroup search. Polling goes on; if this happens often, check "
                                              "the cable.");
    QCOMPARE(shownNote(c_), c_->statusNote());
    QVERIFY(!c_->tickRunning());
    QVERIFY(c_->MSComm1.PortOpen());
    QVERIFY(c_->Scantimer.isActive());
    c_->Scantimer.stop();
    QCOMPARE(tick().mid(int(kFrame.size()), 1), QStringList{"IDN"});
}

void TestBc245Trunk::brokenClosingIsNoted()
{
    // The scanner leaves the talkgroup search, and the reply to the loop's
    // closing "IDF" comes back cut off: the status line says so, whole, and
    // polling goes on.
    breakReply(*sim_, "IDF", 1, "cut");
    const QStringList sent = loop("MD09", 2, {"001234"});
    QCOMPARE(sent.last(), QStringLiteral("IDF"));
    QCOMPARE(sent.count("IDF"), 1);
    QVERIFY(prompts_->requests.isEmpty());
    QCOMPARE(untimed(c_->statusNote()), QStringLiteral("Unreadable reply for switching ID reports off after the "
                                                       "talkgroup search. Polling goes on; if this happens often, "
                                                       "check the cable."));
    QCOMPARE(shownNote(c_), c_->statusNote());
    QVERIFY(c_->Scantimer.isActive());
    QVERIFY(c_->MSComm1.PortOpen());
}

void TestBc245Trunk::loopEndsWhenTheConsoleCloses()
{
    LoopTrigger closing(*sim_, "LT", 3, [this] { c_->Unload(); });
    const QStringList sent = loop("MD09", 100, {"001234"});
    QVERIFY(closing.fired);
    QCOMPARE(size_t(sent.size()), closing.commandsBefore);
    QCOMPARE(prompts_->texts(), QStringList({"Exit Kelmora?"}));
    QVERIFY(c_ && c_->isUnloaded());
    QVERIFY(!c_->Scantimer.isActive());
    settle();
    QVERIFY(!c_);
}

void TestBc245Trunk::loopEndsWhenTheConsolesSwap()
{
    // The new console's polling is stopped as soon as it stands: its ticks
    // would send a mode query of their own whenever the loop yields.
    LoopTrigger swap(*sim_, "LT", 3, [this] {
        sim_->setModel(sim::Model::BC895);
        Module1::SwapConsoles(c_);
        if (ConsoleWindow* now = Module1::ActiveConsole())
            now->Scantimer.stop();
    });
    const QStringList sent = loop("MD09", 100, {"001234"});
    QVERIFY(swap.fired);
    const QStringList after = sent.mid(int(swap.commandsBefore));
    for (const char* loopCommand : {"DL", "IDN", "IDF", "MD", "WI", "AF", "LT"})
        QVERIFY2(!after.contains(loopCommand), qPrintable(after.join(',')));
    settle();
    QVERIFY(!c_);
    QVERIFY(Module1::Form4());
    QCOMPARE(Module1::ActiveConsole(), Module1::Form4());
}

void TestBc245Trunk::talkgroupScan_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("scanlists");   // the trunking view "Scanlists" instead of "Active Banks"
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("prioritySlot");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("display");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QStringList>("bars");
    const QStringList scan = {"SB", "IC", "PI C", "WI", "AF", "LO"};
    QTest::newRow("scan, active banks") << "MD11" << false << 4 << 0 << "001234" << scan << "1234" << "4" << "Fire"
                                        << QStringList({"1", "3"});
    QTest::newRow("scan, scan lists") << "MD17" << true << 4 << 0 << "001234"
                                      << QStringList({"IS", "IC", "PI C", "WI", "AF", "LO"}) << "1234" << "4"
                                      << "Fire" << QStringList({"2"});
    QTest::newRow("priority slot 10") << "MD11" << false << 10 << 10 << "000100" << scan << "100" << "P  10" << "Ops"
                                      << QStringList({"1", "3"});
    QTest::newRow("other slot is priority") << "MD11" << false << 2 << 3 << "000100" << scan << "100" << "2" << "Ops"
                                            << QStringList({"1", "3"});
    QTest::newRow("hold: the slot's list") << "MD12" << false << 1 << 0 << "000000"
                                           << QStringList({"IC", "IC", "PI C", "WI", "AF", "LO"}) << "" << "1" << ""
                                           << QStringList({"3"});
    QTest::newRow("no slot") << "MD18" << false << 0 << 0 << "" << QStringList({"IC", "IC"}) << "Scanning" << ""
                             << "" << QStringList();
}

void TestBc245Trunk::talkgroupScan()
{
    QFETCH(QString, mode);
    QFETCH(bool, scanlists);
    QFETCH(int, slot);
    QFETCH(int, prioritySlot);
    QFETCH(QString, id);
    QFETCH(QStringList, display);
    QFETCH(QString, frequency);
    QFETCH(QString, channel);
    QFETCH(QString, alpha);
    QFETCH(QStringList, bars);
    if (scanlists)
        c_->Option7->setChecked(true);
    sim_->update([&](sim::ScannerState& s) {
        s.mode = mode.toStdString();
        s.bc245.banks = "AC";
        s.bc245.lists = "B";
        s.bc245.edacsDecimal = true;
        s.trunk.slotList = 'C';
        s.trunk.slot = slot;
        s.trunk.slotId = id.toStdString();
        s.talkgroups.priority.fill(0);
        s.talkgroups.priority[2] = prioritySlot;   // bank 1 (trunking), list C
    });
    c_->Alpha->setText("Old");
    QCOMPARE(tick(), kFrame + display);
    QCOMPARE(c_->Frequency->text(), frequency);
    QCOMPARE(c_->Channel->text(), channel);
    QCOMPARE(c_->Alpha->text(), alpha);
    QStringList on;
    for (int k = 0; k < 10; ++k)
        if (!c_->Bankltr[k]->isHidden())
            on << QString::number(k + 1);
    QCOMPARE(on, bars);
    QVERIFY(!c_->Bank[10]->isHidden() && !c_->Trunk->isHidden() && c_->Search->isHidden());
    QCOMPARE(c_->Hold->isHidden(), mode == "MD11" || mode == "MD17");
}

void TestBc245Trunk::frequencyIdAlternates()
{
    c_->Check5->setChecked(true);   // "Frequency ID On"
    sim_->update([](sim::ScannerState& s) {
        s.mode = "MD11";
        s.trunk.slotId = "09-102";
    });
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        tick();
        shown << c_->Frequency->text();
    }
    QCOMPARE(shown, QStringList({"09-102", "851.5125", "09-102", "851.5125"}));
    QCOMPARE(c_->Alpha->text(), QString("Fire"));
}

void TestBc245Trunk::longTextsFitTheDisplay()
{
    // The main line shows the trunk modes' 11-character texts whole, and a
    // frequency at the display's full size.
    const auto* label = qobject_cast<FitLabel*>(c_->Frequency);
    QVERIFY(label);
    const int width = label->contentsRect().width();
    for (const QString& text : {kNone, QString("EDACS      "), QString("E2-900     "), QString("888.8888")}) {
        const QFont f = FitLabel::FittedFont(label->font(), text, width);
        QVERIFY2(QFontMetrics(f).horizontalAdvance(text) <= width, qPrintable(text));
    }
    QCOMPARE(FitLabel::FittedFont(label->font(), "888.8888", width), label->font());
    QVERIFY(FitLabel::FittedFont(label->font(), kNone, width).pointSizeF() < label->font().pointSizeF());
}

KELMORA_TEST_MAIN(TestBc245Trunk)
#include "test_bc245_trunk.moc"
