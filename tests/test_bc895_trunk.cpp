// The BC895XLT trunk display: the ID report loop (MD07) and the unsolicited
// ID report loop (MD08) with their command orders, IDs, tags, hit list and
// exits; the ID display of the ID lists (MD09, MD10) and the send display.
#include "test_bc895_fixture.h"
#include "support/looptrigger.h"
#include "support/testmain.h"

#include "widgets/flexgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

using namespace testing;

namespace {

const QStringList kFrame = {"SI", "MU", "SG", "MD", "LO", "LL", "LU"};
const QString kNone = "- -   - - -";

QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The ID field and the tag part of each hit line, without the date and time.
QStringList hits(const QListWidget* list)
{
    QStringList out;
    for (const QString& l : lines(list))
        out << l.section(" - ", 0, 0) + " |" + (l.contains('(') ? l.mid(l.indexOf('(')) : QString());
    return out;
}

} // namespace

class TestBc895Trunk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { f_.tearDown(); }

    void idReportLoop();
    void idTexts_data();
    void idTexts();
    void skipLoggedIds();
    void shortIdIsLoggedBesideAMatchingDate();
    void hitListClearedAndStoredDuringTheLoop();
    void keyedNumberStaysDuringTheLoop();
    void tagLookup_data();
    void tagLookup();
    void captionWhileMinimised();
    void unsolicitedIdLoop();
    void idDisplay_data();
    void idDisplay();
    void sendDisplay();

    void loopEndsOnTimeout();
    void brokenReplyEndsTheLoop_data();
    void brokenReplyEndsTheLoop();
    void brokenClosingIsNoted_data();
    void brokenClosingIsNoted();
    void transferDuringTheLoopSpeaksOnce_data();
    void transferDuringTheLoopSpeaksOnce();
    void loopEndsWhenTheConsoleCloses();
    void loopEndsWhenTheConsolesSwap();

private:
    // Runs one tick in `mode` that leaves it after `passes` passes of its loop.
    QStringList loop(const char* mode, int passes, std::vector<std::string> talkgroups);

    Bc895Fixture f_;
    Form4* form_ = nullptr;
};

void TestBc895Trunk::init()
{
    f_.setUp();
    form_ = f_.open();
    QVERIFY(form_);
    // The control channel 851.5125 MHz stands in channel 61, bank C: its
    // talkgroups are rows 201 to 300.
    form_->MSFlexGrid1->setTextMatrix(61, 1, "851.5125");
    form_->MSFlexGrid2->setTextMatrix(201, 1, "001234");
    form_->MSFlexGrid2->setTextMatrix(201, 2, "Fire");
    form_->MSFlexGrid2->setTextMatrix(202, 1, "12-345");
    form_->MSFlexGrid2->setTextMatrix(202, 2, "Afs");
}

QStringList TestBc895Trunk::loop(const char* mode, int passes, std::vector<std::string> talkgroups)
{
    f_.sim->update([&](sim::ScannerState& s) {
        s.mode = mode;
        s.trunk.talkgroups = std::move(talkgroups);
        s.trunk.reported = 0;
        s.trunk.leaveAfterMd = passes + 1;   // the frame's "MD" counts too
        s.trunk.leaveTo = "MD00";
    });
    return f_.tick();
}

void TestBc895Trunk::idReportLoop()
{
    const QStringList sent = loop("MD07", 4, {"001234", "001234", "000567", ""});
    QCOMPARE(sent, kFrame + QStringList({"IDN", "KEY09",
                                         "IDN", "SG", "IDF", "MD",     // 001234, logged
                                         "IDN", "SG", "IDF", "MD",     // 001234 again
                                         "IDN", "SG", "IDF", "MD",     // 000567, logged
                                         "IDN", "IDF", "MD",           // none: no look-up
                                         "IDF"}));
    QCOMPARE(hits(form_->List2), QStringList({"001234 |(Fire)", "000567 |"}));
    QVERIFY(lines(form_->List2)[1].endsWith(' '));
    QCOMPARE(form_->Frequency->text(), kNone);
    QCOMPARE(form_->Alpha->text(), QString());
    QCOMPARE(Module1::Mode, QString("MD00"));
    QCOMPARE(form_->mode->text(), QString("MD07"));   // the loops leave the frame's caption
    // The presets: SEARCH and TRUNK, nothing of a channel.
    QCOMPARE(shown({form_->Search, form_->Trunk, form_->Scan, form_->Hold, form_->MHZ, form_->Bank, form_->CTCSS}),
             QString("1100000"));
    QCOMPARE(form_->Channel->text(), QString());
}

void TestBc895Trunk::idTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("alpha");
    QTest::newRow("leading zeros go") << "001234" << "1234" << "Fire";
    QTest::newRow("zeros only show 0") << "000000" << "0" << "";
    QTest::newRow("a dash: as received") << "12-345" << "12-345" << "Afs";
}

void TestBc895Trunk::idTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, shown);
    QFETCH(QString, alpha);
    // A pass that shows the ID, then one that leaves the mode with the same ID.
    loop("MD07", 1, {id.toStdString()});
    QCOMPARE(form_->Frequency->text(), shown);
    QCOMPARE(form_->Alpha->text(), alpha);
    QCOMPARE(hits(form_->List2), QStringList({id + " |" + (alpha.isEmpty() ? QString() : "(" + alpha + ")")}));
}

void TestBc895Trunk::skipLoggedIds()
{
    form_->chkSkip->setChecked(true);   // its click sends a "KEY09" of its own
    const QStringList sent = loop("MD07", 3, {"001234", "000567", "001234"});
    // One "KEY09" on entry, one for the ID heard again; none for new IDs.
    QCOMPARE(sent.count("KEY09"), 2);
    QCOMPARE(sent.mid(sent.lastIndexOf("KEY09") - 2, 3), QStringList({"IDN", "SG", "KEY09"}));
    QCOMPARE(form_->List2->count(), 2);
}

void TestBc895Trunk::shortIdIsLoggedBesideAMatchingDate()
{
    // The ID's six characters stand inside another line: it still gets its own.
    form_->List2->addItem("001234 - 01/02/2025 00:00:05 (Unit 000005)");
    loop("MD07", 2, {"000005", "001234"});
    QCOMPARE(hits(form_->List2), QStringList({"001234 |(Unit 000005)", "000005 |"}));
}

void TestBc895Trunk::hitListClearedAndStoredDuringTheLoop()
{
    // Clear List after the second pass: the talkgroups heard before it are
    // logged anew. A store into the grid after the third leaves the list, so
    // the talkgroup it took is not logged twice.
    form_->MSFlexGrid2->setRow(500);
    LoopTrigger clear(*f_.sim, "IDF", 2, [&] { form_->Command2->click(); });
    LoopTrigger store(*f_.sim, "IDF", 3, [&] {
        form_->List2->setCurrentRow(0);
        form_->List2_DblClick();
    });
    loop("MD07", 5, {"001234", "000567", "001234", "001234", "000567"});
    QVERIFY(clear.fired && store.fired);
    QCOMPARE(hits(form_->List2), QStringList({"001234 |(Fire)", "000567 |"}));
    QCOMPARE(form_->MSFlexGrid2->TextMatrix(500, 1), QString("001234"));
}

void TestBc895Trunk::keyedNumberStaysDuringTheLoop()
{
    Module1::KeyEntry = true;
    form_->Frequency->setText("15");
    form_->Alpha->setText("Old");
    loop("MD07", 2, {"001234", ""});
    QCOMPARE(form_->Frequency->text(), QString("15"));
    QCOMPARE(hits(form_->List2), QStringList({"001234 |"}));   // logged; the tag stayed empty from the presets
    QCOMPARE(form_->Alpha->text(), QString());                // the pass without an ID clears it
}

void TestBc895Trunk::tagLookup_data()
{
    QTest::addColumn<long>("control");      // the frequency the scanner stands on
    QTest::addColumn<QString>("alpha");
    QTest::newRow("bank of the control channel") << 8515125L << "Fire";
    QTest::newRow("control channel in no bank") << 8600000L << "";
    QTest::newRow("in two banks: the lower row's") << 4625625L << "Lower";
}

void TestBc895Trunk::tagLookup()
{
    QFETCH(long, control);
    QFETCH(QString, alpha);
    MSFlexGrid* g1 = form_->MSFlexGrid1;
    MSFlexGrid* g2 = form_->MSFlexGrid2;
    g1->setTextMatrix(5, 1, "462.5625");     // bank A
    g1->setTextMatrix(280, 1, "462.5625");   // bank J
    g2->setTextMatrix(10, 1, "001234");
    g2->setTextMatrix(10, 2, "Earlier");
    g2->setTextMatrix(50, 1, "001234");
    g2->setTextMatrix(50, 2, "Lower");       // the same ID later in bank A wins
    g2->setTextMatrix(950, 1, "001234");
    g2->setTextMatrix(950, 2, "Upper");
    g2->setTextMatrix(299, 1, "001234");
    g2->setTextMatrix(299, 2, "Fire");       // bank C: the later row holds the same tag
    f_.sim->update([&](sim::ScannerState& s) { s.trunk.controlFrequency = control; });
    loop("MD07", 1, {"001234"});
    QCOMPARE(form_->Alpha->text(), alpha);
}

void TestBc895Trunk::captionWhileMinimised()
{
    form_->setWindowState(Qt::WindowMinimized);
    loop("MD07", 2, {"001234", "001234"});
    QCOMPARE(form_->windowTitle(), QString("Fire"));
    form_->setWindowState(Qt::WindowNoState);
    form_->Dlg1.FileName = "/home/u/scan.kff";
    loop("MD07", 1, {"001234"});
    QCOMPARE(form_->windowTitle(), QString("Kelmora - /home/u/scan.kff"));
}

void TestBc895Trunk::unsolicitedIdLoop()
{
    QCOMPARE(form_->Frequency->text(), QString("Initializing"));
    // Lines come after "MD" while reports are on: the second pass reads the
    // first talkgroup, the third a line not marked "S".
    const QStringList sent = loop("MD08", 3, {"001234", ""});
    QCOMPARE(sent, kFrame + QStringList({"IDN", "MD", "SG", "MD", "MD", "IDF"}));
    QCOMPARE(form_->Frequency->text(), QString("001234"));   // as it stands
    QCOMPARE(form_->Alpha->text(), QString("Fire"));
    QCOMPARE(form_->List2->count(), 0);
    QCOMPARE(shown({form_->Search, form_->Trunk, form_->Scan, form_->Hold}), QString("1101"));

    // No report while the display still shows its opening text.
    form_->Frequency->setText("Initializing");
    loop("MD08", 1, {});
    QCOMPARE(form_->Frequency->text(), QString("Non-Active ID"));
}

void TestBc895Trunk::idDisplay_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("slot");           // 0: none on display
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("display");   // commands after the frame
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("letters");
    QTest::newRow("scan lists") << "MD09" << 3 << "001234" << QStringList({"IS", "DL", "IC", "SG", "LO"}) << "1234"
                                << "3" << "Fire" << "1010000000";
    QTest::newRow("hold on list B") << "MD10" << 1 << "001234" << QStringList({"IC", "DL", "IC", "SG", "LO"})
                                    << "1234" << "1" << "Fire" << "0100000000";
    QTest::newRow("slot 10") << "MD10" << 10 << "12-345" << QStringList({"IC", "DL", "IC", "SG", "LO"}) << "12-345"
                             << "10" << "Afs" << "0100000000";
    QTest::newRow("zeros show nothing") << "MD09" << 2 << "000000" << QStringList({"IS", "DL", "IC", "SG", "LO"})
                                        << "" << "2" << "" << "1010000000";
    QTest::newRow("no slot") << "MD09" << 0 << "" << QStringList({"IS", "DL", "IC"}) << "Scanning" << "" << ""
                             << "1010000000";
    QTest::newRow("hold, no slot: no letter") << "MD10" << 0 << "" << QStringList({"IC", "DL", "IC"}) << "Scanning"
                                              << "" << "" << "0000000000";
}

void TestBc895Trunk::idDisplay()
{
    QFETCH(QString, mode);
    QFETCH(int, slot);
    QFETCH(QString, id);
    QFETCH(QStringList, display);
    QFETCH(QString, frequency);
    QFETCH(QString, channel);
    QFETCH(QString, alpha);
    QFETCH(QString, letters);
    f_.sim->update([&](sim::ScannerState& s) {
        s.mode = mode.toStdString();
        s.trunk.slot = slot;
        s.trunk.slotList = 'B';
        s.trunk.slotId = id.toStdString();
        s.trunk.lists = "AC";
    });
    form_->Alpha->setText("Old");
    QCOMPARE(f_.tick(), kFrame + display);
    QCOMPARE(form_->Frequency->text(), frequency);
    QCOMPARE(form_->Channel->text(), channel);
    QCOMPARE(form_->Alpha->text(), alpha);
    QString on;
    for (QLabel* l : form_->Bankltr)
        on += l->isHidden() ? '0' : '1';
    QCOMPARE(on, letters);
    QCOMPARE(shown({form_->Bank, form_->Trunk, form_->MHZ, form_->CTCSS, form_->LO}), QString("11000"));
}

void TestBc895Trunk::sendDisplay()
{
    f_.setMode("MD15");
    form_->Alpha->setText("Old");
    QCOMPARE(f_.tick(), kFrame);
    QCOMPARE(form_->Frequency->text(), QString("Send"));
    QCOMPARE(form_->Alpha->text(), QString());
    for (QLabel* l : form_->Bankltr)
        QVERIFY(!l->isHidden());
}

void TestBc895Trunk::loopEndsOnTimeout()
{
    form_->Scantimer.start();
    sim::Faults silent;
    silent.silentFrom = 14;   // the second pass's "IDN" goes unanswered
    f_.sim->setFaults(silent);
    const QStringList sent = loop("MD07", 100, {"001234"});
    QCOMPARE(sent.size(), 14);
    QCOMPARE(sent.last(), QString("IDN"));
    QCOMPARE(f_.prompts->texts(), QStringList({kNotResponding}));
    QVERIFY(!form_->MSComm1.PortOpen());
    QVERIFY(!form_->Scantimer.isActive());
    QVERIFY(!form_->tickRunning());
}

void TestBc895Trunk::brokenReplyEndsTheLoop_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("burst");        // replies broken in a row from there
    QTest::addColumn<QString>("loop");     // as the status line names it
    QTest::addColumn<QString>("place");
    for (const char* kind : {"cut", "runon"}) {
        QTest::addRow("MD07, %s at the second pass's IDN", kind)
            << "MD07" << "IDN" << 3 << kind << 1 << "the ID report loop" << "the talkgroup ID";
        QTest::addRow("MD07, %s at the first pass's MD", kind)
            << "MD07" << "MD" << 2 << kind << 1 << "the ID report loop" << "the scanner's mode";
    }
    QTest::newRow("MD08, runon at the second pass's MD")
        << "MD08" << "MD" << 3 << "runon" << 1 << "the unsolicited ID report loop" << "the scanner's mode";
    // Half of the mode and the ID line the scanner sends behind it.
    QTest::newRow("MD08, cut at the second pass's MD")
        << "MD08" << "MD" << 3 << "cut" << 1 << "the unsolicited ID report loop" << "a talkgroup ID the scanner sent";
    // Line noise over the reply and the closing "IDF" after it: the loop
    // starts over on the next tick all the same, so nothing alarming is said.
    QTest::newRow("MD07, a burst of noise from the second pass's IDN")
        << "MD07" << "IDN" << 3 << "cut" << 2 << "the ID report loop" << "the talkgroup ID";
}

void TestBc895Trunk::brokenReplyEndsTheLoop()
{
    // A reply cut off or run on inside a loop: nothing more of the loop,
    // then "IDF" all the same, a word on the status line that names the
    // reply and says that polling went on, shown whole, and the loop runs
    // again on the next tick while the scanner stays in its mode.
    QFETCH(QString, mode);
    QFETCH(QString, broken);
    QFETCH(int, nth);
    QFETCH(QString, kind);
    QFETCH(int, burst);
    QFETCH(QString, loop);
    QFETCH(QString, place);
    form_->Scantimer.start();
    breakReply(*f_.sim, broken.toStdString(), nth, kind);
    sim::Faults f = f_.sim->faults();
    f.breakReply.burst = burst;
    f_.sim->setFaults(f);
    const QStringList sent = this->loop(qPrintable(mode), 6, {"001234"});
    qsizetype at = -1;
    for (int seen = 0; seen < nth && at + 1 < sent.size();)
        seen += sent.at(++at) == broken ? 1 : 0;
    QVERIFY2(sent.mid(0, at + 1).count(broken) == nth, qPrintable(sent.join(',')));
    QCOMPARE(sent.mid(at + 1), QStringList{"IDF"});
    QVERIFY(f_.prompts->requests.isEmpty());
    QCOMPARE(untimed(form_->statusNote()),
             "Unreadable reply for " + place + " in " + loop + ". Polling goes on; if this happens often, check the cable.");
    QCOMPARE(shownNote(form_), form_->statusNote());
    QVERIFY(!form_->tickRunning());
    QVERIFY(form_->Scantimer.isActive());
    form_->Scantimer.stop();
    QCOMPARE(f_.tick().mid(int(kFrame.size()), 1), QStringList{"IDN"});
    QVERIFY(form_->MSComm1.PortOpen());
}

void TestBc895Trunk::brokenClosingIsNoted_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("closing");    // which "IDF" of the tick closes the loop
    QTest::addColumn<QString>("loop");   // as the status line names it
    // Each of the two passes ends with "IDF" too.
    QTest::newRow("MD07") << "MD07" << 3 << "the ID report loop";
    QTest::newRow("MD08") << "MD08" << 1 << "the unsolicited ID report loop";
}

void TestBc895Trunk::brokenClosingIsNoted()
{
    // The scanner leaves the mode, and the reply to the loop's closing "IDF"
    // comes back cut off: the status line says so, whole, and polling goes on.
    QFETCH(QString, mode);
    QFETCH(int, closing);
    QFETCH(QString, loop);
    form_->Scantimer.start();
    breakReply(*f_.sim, "IDF", closing, "cut");
    const QStringList sent = this->loop(qPrintable(mode), 2, {"001234"});
    QCOMPARE(sent.count("IDF"), closing);
    QCOMPARE(sent.last(), QStringLiteral("IDF"));
    QVERIFY(f_.prompts->requests.isEmpty());
    QCOMPARE(untimed(form_->statusNote()), "Unreadable reply for switching ID reports off after " + loop
                                               + ". Polling goes on; if this happens often, check the cable.");
    QCOMPARE(shownNote(form_), form_->statusNote());
    QVERIFY(form_->Scantimer.isActive());
    QVERIFY(form_->MSComm1.PortOpen());
}

void TestBc895Trunk::transferDuringTheLoopSpeaksOnce_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : breakKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestBc895Trunk::transferDuringTheLoopSpeaksOnce()
{
    // While the ID report loop runs, the user downloads the trunked IDs from
    // the menu, and a reply of the download breaks. The download says so in
    // its box; the loop, whose own replies came whole, goes on to its end
    // without a word of its own.
    QFETCH(QString, kind);
    form_->Scantimer.start();
    breakReply(*f_.sim, "IC", 13, kind);
    LoopTrigger menu(*f_.sim, "IDF", 1, [this] { form_->mnuOwnloadTrunk->trigger(); });
    const QStringList sent = loop("MD07", 4, {"001234"});
    QVERIFY(menu.fired);
    QCOMPARE(f_.prompts->requests.size(), 1);
    QCOMPARE(f_.prompts->requests[0].title, QStringLiteral("Download Stopped"));
    QVERIFY2(f_.prompts->requests[0].text.startsWith("The scanner's reply for ID B3 could not be read"),
             qPrintable(f_.prompts->requests[0].text));
    QCOMPARE(form_->statusNote(), QString());
    // Every pass ran: the loop left only when the scanner left the mode.
    QCOMPARE(sent.count("MD"), 1 + 4);
    QCOMPARE(sent.last(), QStringLiteral("IDF"));
    QCOMPARE(Module1::Mode, QStringLiteral("MD00"));
    QVERIFY(form_->Scantimer.isActive());
}

void TestBc895Trunk::loopEndsWhenTheConsoleCloses()
{
    // The user closes the window while the second pass yields.
    LoopTrigger closing(*f_.sim, "IDF", 1, [this] { form_->Unload(); });
    const QStringList sent = loop("MD07", 100, {"001234"});
    QVERIFY(closing.fired);
    QCOMPARE(size_t(sent.size()), closing.commandsBefore);   // not one command after
    QCOMPARE(sent.last(), QString("MD"));
    QCOMPARE(f_.prompts->texts(), QStringList({"Exit Kelmora?"}));
    QVERIFY(f_.form);   // still there: never destroyed under its own tick
    QVERIFY(f_.form->isUnloaded());
    settle();
    QVERIFY(!f_.form);
}

void TestBc895Trunk::loopEndsWhenTheConsolesSwap()
{
    // The new console's polling is stopped as soon as it stands: its ticks
    // would send a mode query of their own whenever the loop yields.
    LoopTrigger swap(*f_.sim, "IDF", 1, [this] {
        Module1::SwapConsoles(form_);
        if (ConsoleWindow* now = Module1::ActiveConsole())
            now->Scantimer.stop();
    });
    const QStringList sent = loop("MD07", 100, {"001234"});
    QVERIFY(swap.fired);
    // Only the new console's start-up speaks after the swap.
    const QStringList after = sent.mid(int(swap.commandsBefore));
    for (const char* loopCommand : {"IDN", "IDF", "MD", "SG", "KEY09"})
        QVERIFY2(!after.contains(loopCommand), qPrintable(after.join(',')));
    settle();
    QVERIFY(!f_.form);
    QVERIFY(Module1::Form2());
    QCOMPARE(Module1::ActiveConsole(), Module1::Form2());
}

KELMORA_TEST_MAIN(TestBc895Trunk)
#include "test_bc895_trunk.moc"
