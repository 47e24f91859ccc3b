// The search skip memory window on both models' simulated scanners: reading
// the skip memory and the lockout list, "Done" and "Unlock All" with the
// exact commands and what the scanner holds afterwards, lists that could not
// be read in full, the list's kind kept while the console's mode changes, and
// the held L/O key that opens the window.
#include "support/fixtures.h"
#include "support/systemclicks.h"
#include "support/testmain.h"

#include "checklist.h"
#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "dialogs/dialoghost.h"
#include "dialogs/frmlockouts.h"
#include "link/module1.h"
#include "console_bc245xlt/frontpanel.h"
#include "panellabel.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace testing;

class TestSkipMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readAndDone_data();
    void readAndDone();
    void fullAndEmptyLists_data();
    void fullAndEmptyLists();
    void shortListChangesNothing_data();
    void shortListChangesNothing();
    void brokenReplyStopsDone_data();
    void brokenReplyStopsDone();
    void adviceReadsTheListAgain_data();
    void adviceReadsTheListAgain();
    void timeoutStopsDone();
    void doneStopNoteShowsWhole_data();
    void doneStopNoteShowsWhole();
    void kindFixedAtOpening_data();
    void kindFixedAtOpening();
    void heldLockoutKeyOpensIt_data();
    void heldLockoutKeyOpensIt();

private:
    void open(const QString& model);
    void setMode(const QString& code);
    // "silent N": no reply from the Nth command on; "CMD=REPLY": that reply to CMD.
    void setFault(const QString& fault);
    QStringList entries(const frmLockouts* w) const;
    QStringList frequencies() const;
    QStringList ids() const;

    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
    ConsoleWindow* console_ = nullptr;
};

void TestSkipMemory::initTestCase()
{
    RegisterConsoles();
}

void TestSkipMemory::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestSkipMemory::cleanup()
{
    console_ = nullptr;
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

void TestSkipMemory::open(const QString& model)
{
    sim_ = startSim(model == "BC895" ? sim::Model::BC895 : sim::Model::BC245);
    QVERIFY(sim_);
    console_ = openConsole(model);
    QVERIFY(console_);
    sim_->clearCommands();
}

// The mode as the last tick left it, in the console and on the scanner.
void TestSkipMemory::setMode(const QString& code)
{
    Module1::Mode = code;
    console_->mode->setText(code);
    sim_->setMode(code.toStdString());
}

void TestSkipMemory::setFault(const QString& fault)
{
    if (fault.startsWith("silent ")) {
        sim::Faults f;
        f.silentFrom = fault.mid(7).toInt();
        sim_->setFaults(f);
    } else {
        sim_->setReply(fault.section('=', 0, 0).toStdString(), fault.section('=', 1).toStdString());
    }
}

QStringList TestSkipMemory::entries(const frmLockouts* w) const
{
    QStringList out;
    for (int i = 0; i < w->List1->ListCount(); ++i)
        out << (w->List1->Selected(i) ? "[x] " : "[ ] ") + w->List1->List(i);
    return out;
}

QStringList TestSkipMemory::frequencies() const
{
    QStringList out;
    for (long f : sim_->state().skip.frequencies)
        out << QString::number(f);
    return out;
}

QStringList TestSkipMemory::ids() const
{
    QStringList out;
    for (const std::string& id : sim_->state().skip.ids)
        out << QString::fromStdString(id);
    return out;
}

namespace {
const QStringList kFrequencies{"1465650", "1545700", "4625500"};   // the simulator's skip memory
const QStringList kIds{"2416", "4816"};                             // and its lockout list
} // namespace

void TestSkipMemory::readAndDone_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("untick");        // entry to untick; -1: "Unlock All"
    QTest::addColumn<QStringList>("done");
    QTest::addColumn<QStringList>("frequenciesAfter");
    QTest::addColumn<QStringList>("idsAfter");

    const QStringList freqList{"[x] 146.5650", "[x] 154.5700", "[x] 462.5500"};
    QTest::newRow("BC895XLT skip memory")
        << "BC895" << "MD02" << QStringList{"SS"} << freqList << 1
        << QStringList{"KEY09", "KEY07", "KEY06H", "SS01465650", "SS04625500"} << QStringList{"1465650", "4625500"}
        << kIds;
    QTest::newRow("BC895XLT skip memory, Unlock All")
        << "BC895" << "MD05" << QStringList{"SS"} << freqList << -1 << QStringList{"KEY09", "KEY07", "KEY06H"}
        << QStringList() << kIds;
    QTest::newRow("BC895XLT lockouts, MD08: back to search")
        << "BC895" << "MD08" << QStringList{"IL"} << QStringList{"[x] 2416", "[x] 4816"} << 1
        << QStringList{"KEY07", "KEY06H", "ILR 2416", "ILD 4816", "KEY09"} << kFrequencies << QStringList{"2416"};
    QTest::newRow("BC895XLT lockouts, MD10: back to scan")
        << "BC895" << "MD10" << QStringList{"IL"} << QStringList{"[x] 2416", "[x] 4816"} << 0
        << QStringList{"KEY07", "KEY06H", "ILD 2416", "ILR 4816", "KEY00"} << kFrequencies << QStringList{"4816"};
    QTest::newRow("BC895XLT lockouts, Unlock All")
        << "BC895" << "MD09" << QStringList{"IL"} << QStringList{"[x] 2416", "[x] 4816"} << -1
        << QStringList{"KEY07", "KEY06H", "ILD 2416", "ILD 4816", "KEY00"} << kFrequencies << QStringList();

    QTest::newRow("BC245XLT skip memory")
        << "BC245" << "MD03" << QStringList{"SS01", "SS02", "SS03", "SS04"} << freqList << 0
        << QStringList{"KEY09", "KEY07", "KEY06H", "SS01545700", "SS04625500"} << QStringList{"1545700", "4625500"}
        << kIds;
    QTest::newRow("BC245XLT skip memory, Unlock All")
        << "BC245" << "MD02" << QStringList{"SS01", "SS02", "SS03", "SS04"} << freqList << -1
        << QStringList{"KEY09", "KEY07", "KEY06H"} << QStringList() << kIds;
    const QStringList idList{"[x]  2416", "[x]  4816"};   // the entries keep the reply's blank
    const QStringList idReads{"IL001", "IL002", "IL003"};
    QTest::newRow("BC245XLT lockouts, MD15: back to search")
        << "BC245" << "MD15" << idReads << idList << 0
        << QStringList{"KEY07", "KEY06H", "ILD 2416", "ILR 4816", "KEY09"} << kFrequencies << QStringList{"4816"};
    QTest::newRow("BC245XLT lockouts, MD16: back to scan")
        << "BC245" << "MD16" << idReads << idList << 1
        << QStringList{"KEY07", "KEY06H", "ILR 2416", "ILD 4816", "KEY00"} << kFrequencies << QStringList{"2416"};
    QTest::newRow("BC245XLT lockouts, MD11, Unlock All")
        << "BC245" << "MD11" << idReads << idList << -1
        << QStringList{"KEY07", "KEY06H", "ILD 2416", "ILD 4816", "KEY00"} << kFrequencies << QStringList();
}

void TestSkipMemory::readAndDone()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, listed);
    QFETCH(int, untick);
    QFETCH(QStringList, done);
    QFETCH(QStringList, frequenciesAfter);
    QFETCH(QStringList, idsAfter);
    open(model);
    setMode(mode);

    frmLockouts* w = frmLockouts::Open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Search Skip Memory"));
    QCOMPARE(toQt(sim_->commands()), reads);
    QCOMPARE(entries(w), listed);
    QCOMPARE(w->List1->ListIndex(), 0);
    QVERIFY(!w->incomplete());
    QVERIFY(w->Label2->isHidden());

    if (untick < 0)
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    else
        w->List1->setSelected(untick, false);
    sim_->clearCommands();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(toQt(sim_->commands()), done);
    QVERIFY(!DialogHost::Find("frmLockouts"));
    QCOMPARE(frequencies(), frequenciesAfter);
    QCOMPARE(ids(), idsAfter);
    QVERIFY(prompts_->requests.isEmpty());
}

void TestSkipMemory::fullAndEmptyLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("held");        // entries the scanner holds
    QTest::addColumn<int>("reads");
    QTest::addColumn<QStringList>("done");   // "Done" on the list as read
    QTest::newRow("BC245XLT: 50 frequencies, no 51st slot") << "BC245" << "MD02" << 50 << 50 << QStringList();
    QTest::newRow("BC245XLT: 100 IDs, no 101st slot") << "BC245" << "MD10" << 100 << 100 << QStringList();
    QTest::newRow("BC245XLT: slot 1 empty") << "BC245" << "MD02" << 0 << 1 << QStringList{"KEY09", "KEY07", "KEY06H"};
    QTest::newRow("BC245XLT: no IDs") << "BC245" << "MD09" << 0 << 1 << QStringList{"KEY07", "KEY06H", "KEY09"};
    QTest::newRow("BC895XLT: empty dump") << "BC895" << "MD04" << 0 << 1 << QStringList{"KEY09", "KEY07", "KEY06H"};
    QTest::newRow("BC895XLT: no IDs") << "BC895" << "MD07" << 0 << 1 << QStringList{"KEY07", "KEY06H", "KEY09"};
}

void TestSkipMemory::fullAndEmptyLists()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(int, held);
    QFETCH(int, reads);
    QFETCH(QStringList, done);
    open(model);
    setMode(mode);
    sim_->update([&](sim::ScannerState& s) {
        s.skip.frequencies.clear();
        s.skip.ids.clear();
        for (int i = 0; i < held; ++i) {
            s.skip.frequencies.push_back(1500000 + 125 * i);
            s.skip.ids.push_back(std::to_string(1000 + i));
        }
    });
    frmLockouts* w = frmLockouts::Open();
    QVERIFY(w);
    QCOMPARE(int(sim_->commands().size()), reads);
    QCOMPARE(w->List1->ListCount(), held);
    QVERIFY(!w->incomplete());
    if (held == 50)
        QCOMPARE(w->List1->List(49), QString("150.6125"));
    if (held == 100)
        QCOMPARE(w->List1->List(99), QString(" 1099"));
    if (held == 0) {
        sim_->clearCommands();
        w->Command1_Click();
        QCOMPARE(toQt(sim_->commands()), done);
    }
}

void TestSkipMemory::shortListChangesNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("timeouts");
    QTest::addColumn<QString>("place");   // where the window says the reading stopped
    QTest::newRow("BC895XLT: no answer") << "BC895" << "MD02" << "silent 1" << QStringList() << 1 << "the list";
    QTest::newRow("BC895XLT: dump without its end")
        << "BC895" << "MD02" << "SS=SS01465650\rSS0154" << QStringList() << 0 << "the list";
    QTest::newRow("BC895XLT: a line that is no entry")
        << "BC895" << "MD09" << "IL=IL2416\rIL\rIL4816\rEND" << QStringList{"2416"} << 0 << "entry 2 of the list";
    QTest::newRow("BC895XLT: a frequency that is no number")
        << "BC895" << "MD02" << "SS=SS01465650\rSS0154x700\rEND" << QStringList{"146.5650"} << 0
        << "entry 2 of the list";
    QTest::newRow("BC245XLT: ERR for a frequency slot")
        << "BC245" << "MD02" << "SS02=ERR" << QStringList{"146.5650"} << 0 << "slot 2";
    QTest::newRow("BC245XLT: ERR for an ID slot is no entry R")
        << "BC245" << "MD10" << "IL002=ERR" << QStringList{" 2416"} << 0 << "slot 2";
    QTest::newRow("BC245XLT: an ID slot without its blank")
        << "BC245" << "MD10" << "IL002=IL4816" << QStringList{" 2416"} << 0 << "slot 2";
    QTest::newRow("BC245XLT: silent from slot 2") << "BC245" << "MD02" << "silent 2" << QStringList{"146.5650"} << 1
                                                  << "slot 2";
}

void TestSkipMemory::shortListChangesNothing()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, fault);
    QFETCH(QStringList, listed);
    QFETCH(int, timeouts);
    open(model);
    setMode(mode);
    setFault(fault);
    frmLockouts* w = frmLockouts::Open();
    QVERIFY(w);
    QStringList shown;
    for (int i = 0; i < w->List1->ListCount(); ++i)
        shown << w->List1->List(i);
    QCOMPARE(shown, listed);
    QVERIFY(w->incomplete());
    QVERIFY(w->Label2->isVisibleTo(w));
    QCOMPARE(prompts_->texts().count(kNotResponding), timeouts);
    QFETCH(QString, place);
    // The note says where, and how to read the list again (after a timeout,
    // how to get the line back first).
    QCOMPARE(w->Label2->text(),
             timeouts ? "The scanner gave no reply for " + place
                            + ", so reading the list stopped there. Done will change nothing. Check the cable and "
                              "that the scanner is in Remote mode, press Connect on the console's Options tab, then "
                              "close this window and hold L/O again to read the list."
                      : "The scanner's reply for " + place
                            + " could not be read, so reading the list stopped there. Done will change nothing. "
                              "Check the cable, then close this window and hold L/O again to read the list.");

    // "Done" sends nothing: no entry the user never saw is released.
    sim_->clearFaults();
    sim_->clearCommands();
    w->Command1_Click();
    settle();
    QVERIFY(sim_->commands().empty());
    QVERIFY(!DialogHost::Find("frmLockouts"));
    QCOMPARE(frequencies(), kFrequencies);
    QCOMPARE(ids(), kIds);
}

void TestSkipMemory::brokenReplyStopsDone_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("after");   // sent after it
    QTest::addColumn<QString>("place");
    for (const QString& kind : breakKinds())
        QTest::addRow("BC895XLT lockouts, %s at the second entry", qPrintable(kind))
            << "BC895" << "MD08" << "ILR 4816" << kind << QStringList{"KEY09"} << "the entry 4816";
    QTest::newRow("BC245XLT lockouts, cut at the hold key")
        << "BC245" << "MD16" << "KEY07" << "cut" << QStringList{"KEY00"} << "the HOLD key";
    QTest::newRow("BC245XLT skip memory, garbage at the first entry")
        << "BC245" << "MD03" << "SS01465650" << "garbage" << QStringList() << "the entry 146.5650";
}

void TestSkipMemory::brokenReplyStopsDone()
{
    // A broken reply while "Done" writes the list back: nothing more of the
    // list, the key that sends the scanner searching or scanning again all
    // the same, a word in the window on where it stopped; the window stays
    // with its list, and "Done" writes it again.
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, broken);
    QFETCH(QString, kind);
    QFETCH(QStringList, after);
    QFETCH(QString, place);
    open(model);
    setMode(mode);
    QPointer<frmLockouts> w = frmLockouts::Open();
    QVERIFY(w);
    const QStringList listed = entries(w);
    sim_->clearCommands();
    breakReply(*sim_, broken.toStdString(), 1, kind);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    const QStringList sent = toQt(sim_->commands());
    const qsizetype at = sent.indexOf(broken);
    QVERIFY2(at >= 0, qPrintable(sent.join(',')));
    QCOMPARE(sent.mid(at + 1), after);
    QVERIFY(w && DialogHost::Find("frmLockouts") == w);
    QCOMPARE(entries(w), listed);
    QVERIFY(w->Label2->isVisibleTo(w));
    QVERIFY2(w->Label2->text().startsWith("The scanner's reply for " + place
                                          + " could not be read, so Done stopped there."),
             qPrintable(w->Label2->text()));
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(console_->MSComm1.PortOpen());

    // Done again, on a sound line, writes the whole list and closes.
    QVERIFY(systemClick(w->Command1));
    settle();
    QVERIFY(!w);
    QCOMPARE(frequencies(), kFrequencies);
    QCOMPARE(ids(), kIds);
}

void TestSkipMemory::adviceReadsTheListAgain_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("fault");   // "silent N" or the reply that breaks
    QTest::newRow("BC895XLT, no answer") << "BC895" << "MD02" << "silent 1";
    QTest::newRow("BC895XLT, a dump without its end") << "BC895" << "MD02" << "SS=SS01465650\rSS0154";
    QTest::newRow("BC245XLT, silent from slot 2") << "BC245" << "MD02" << "silent 2";
    QTest::newRow("BC245XLT, ERR for an ID slot") << "BC245" << "MD10" << "IL002=ERR";
}

void TestSkipMemory::adviceReadsTheListAgain()
{
    // The list could not be read in full: what the note says, done with the
    // mouse as a user does it, reads it whole. (Holding L/O while the window
    // is open would only bring it forward.)
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, fault);
    open(model);
    setMode(mode);
    setFault(fault);
    QPointer<frmLockouts> w = frmLockouts::Open();
    QVERIFY(w && w->incomplete());
    const QString note = w->Label2->text();
    sim_->clearFaults();
    sim_->clearReply(fault.section('=', 0, 0).toStdString());
    if (note.contains("press Connect"))
        QVERIFY(pressConnect(console_));
    console_->Scantimer.stop();   // the mode stays as set
    QVERIFY(note.endsWith("close this window and hold L/O again to read the list."));
    w->close();   // its close box
    settle();
    QVERIFY(!w);
    QLabel* lockout = nullptr;
    if (auto* f4 = qobject_cast<Form4*>(console_)) {
        for (QLabel* k : f4->Keypad)
            lockout = k->text() == "L/O" ? k : lockout;
    } else {
        lockout = console_->findChild<PanelKey*>("Label25");
    }
    QVERIFY(systemClick(lockout, QPoint(-1, -1), Qt::RightButton));
    w = qobject_cast<frmLockouts*>(DialogHost::Find("frmLockouts"));
    QVERIFY(w);
    QVERIFY(!w->incomplete());
    QVERIFY(w->List1->ListCount() > 0);
}

void TestSkipMemory::timeoutStopsDone()
{
    // The scanner stops answering while "Done" writes the list back: after
    // the exchange's own message the window says where it stopped and how
    // much was written, and stays; connected again, "Done" writes it all.
    open("BC895");
    setMode("MD08");
    QPointer<frmLockouts> w = frmLockouts::Open();
    QVERIFY(w);
    const QStringList listed = entries(w);
    sim_->clearCommands();
    breakReply(*sim_, "ILR 4816", 1, "silent");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(toQt(sim_->commands()), (QStringList{"KEY07", "KEY06H", "ILR 2416", "ILR 4816"}));
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY(w && DialogHost::Find("frmLockouts") == w);
    QCOMPARE(entries(w), listed);
    QVERIFY(w->Label2->isVisibleTo(w));
    QCOMPARE(w->Label2->text(),
             QString("The scanner gave no reply for the entry 4816, so Done stopped there. 1 entry was written back. "
                     "Check the cable and that the scanner is in Remote mode, press Connect on the console's Options "
                     "tab, then click Done to write the list again."));
    QVERIFY(!console_->MSComm1.PortOpen());
    QVERIFY(!console_->Scantimer.isActive());

    // As the note says, with the mouse: the window beside the console lets
    // Connect be pressed.
    sim_->clearFaults();
    QVERIFY(pressConnect(console_));
    console_->Scantimer.stop();
    prompts_->clear();
    QVERIFY(systemClick(w->Command1));
    settle();
    QVERIFY(!w);
    QVERIFY(prompts_->requests.isEmpty());
    QCOMPARE(ids(), kIds);
}

void TestSkipMemory::doneStopNoteShowsWhole_data()
{
    QTest::addColumn<int>("dpi");          // as the screen's font size stands for it
    QTest::addColumn<QString>("broken");   // the entry whose "SS" reply breaks
    QTest::addColumn<QString>("written");
    for (int dpi : {96, 168}) {
        QTest::addRow("%d dpi, none written", dpi) << dpi << "SS01465650" << "0 entries were";
        QTest::addRow("%d dpi, one written", dpi) << dpi << "SS01545700" << "1 entry was";
        QTest::addRow("%d dpi, two written", dpi) << dpi << "SS04625500" << "2 entries were";
    }
}

void TestSkipMemory::doneStopNoteShowsWhole()
{
    // The note on where "Done" stopped, with its count in the right number,
    // shows whole in the window at the font size of 96 and of 168 dpi: no
    // line cut off, nothing under the buttons, and the window fits the screen.
    QFETCH(int, dpi);
    QFETCH(QString, broken);
    QFETCH(QString, written);
    const DesktopFontSize fontSize(QApplication::font().pointSizeF() * dpi / 96);
    open("BC245");
    setMode("MD03");
    QPointer<frmLockouts> w = frmLockouts::Open();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w, kWindowWaitMs));
    sim_->clearCommands();
    breakReply(*sim_, broken.toStdString(), 1, "garbage");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QVERIFY(w && w->isVisible());

    QLabel* note = w->Label2;
    QVERIFY(note->isVisibleTo(w));
    QVERIFY2(note->text().endsWith(written + " written back. Check the cable, then click Done to write the list "
                                             "again."),
             qPrintable(note->text()));
    QVERIFY(w->width() <= 1366 && w->height() <= 700);
    QList<QRect> placed;
    for (QWidget* c : QList<QWidget*>{w->List1, w->Label1, note, w->Command1, w->Command2}) {
        const QRect at(c->mapTo(w, QPoint(0, 0)), c->size());
        QVERIFY2(w->rect().contains(at), qPrintable(c->objectName()));
        for (const QRect& other : placed)
            QVERIFY2(!at.intersects(other), qPrintable(c->objectName()));
        placed << at;
    }
    for (QLabel* l : {w->Label1, note}) {
        // Every line of the wrapped text, in the label's own font.
        const QRect needed = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap | int(l->alignment()),
                                                           l->text());
        QVERIFY2(l->contentsRect().height() >= needed.height(),
                 qPrintable(QString("%1: %2 < %3").arg(l->objectName()).arg(l->contentsRect().height()).arg(needed.height())));
    }
}

void TestSkipMemory::kindFixedAtOpening_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("atDone");
    QTest::addColumn<bool>("refused");     // the scanner is in a mode of the other kind
    QTest::addColumn<QStringList>("done"); // sent at atDone, or once back in the opening mode
    const QStringList frequencyDone{"KEY09", "KEY07", "KEY06H", "SS01465650", "SS01545700", "SS04625500"};
    QTest::newRow("BC895XLT: frequencies, still searching") << "BC895" << "MD02" << "MD05" << false << frequencyDone;
    QTest::newRow("BC895XLT: frequencies, then a trunk mode") << "BC895" << "MD02" << "MD09" << true << frequencyDone;
    QTest::newRow("BC895XLT: IDs, then trunk scan: back to scan")
        << "BC895" << "MD07" << "MD10" << false << QStringList{"KEY07", "KEY06H", "ILR 2416", "ILR 4816", "KEY00"};
    QTest::newRow("BC895XLT: IDs, then MD11")
        << "BC895" << "MD09" << "MD11" << false << QStringList{"KEY07", "KEY06H", "ILR 2416", "ILR 4816", "KEY00"};
    QTest::newRow("BC895XLT: IDs, then a search mode")
        << "BC895" << "MD07" << "MD02" << true << QStringList{"KEY07", "KEY06H", "ILR 2416", "ILR 4816", "KEY09"};
    QTest::newRow("BC245XLT: frequencies, then a trunk mode") << "BC245" << "MD02" << "MD11" << true << frequencyDone;
    QTest::newRow("BC245XLT: IDs, then a search mode")
        << "BC245" << "MD15" << "MD02" << true << QStringList{"KEY07", "KEY06H", "ILR 2416", "ILR 4816", "KEY09"};
}

void TestSkipMemory::kindFixedAtOpening()
{
    QFETCH(QString, model);
    QFETCH(QString, opened);
    QFETCH(QString, atDone);
    QFETCH(bool, refused);
    QFETCH(QStringList, done);
    open(model);
    setMode(opened);
    QPointer<frmLockouts> w = frmLockouts::Open();
    QVERIFY(w);
    const frmLockouts::Kind kind = w->kind();
    // The console polls on while the window is open and sees another mode.
    setMode(atDone);
    sim_->clearCommands();
    w->Command1_Click();
    settle();
    if (refused) {
        // Neither the other memory's clearing keys nor the list as the other kind go out.
        QVERIFY(sim_->commands().empty());
        QVERIFY(w);
        QCOMPARE(w->kind(), kind);
        QVERIFY(w->Label2->isVisibleTo(w));
        setMode(opened);
        w->Command1_Click();
        settle();
    }
    QCOMPARE(toQt(sim_->commands()), done);
    QVERIFY(!DialogHost::Find("frmLockouts"));
    // Each memory still holds what it held.
    QCOMPARE(frequencies(), kFrequencies);
    QCOMPARE(ids(), kIds);
}

void TestSkipMemory::heldLockoutKeyOpensIt_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("BC895XLT keypad") << "BC895";
    QTest::newRow("BC245XLT panel") << "BC245";
}

void TestSkipMemory::heldLockoutKeyOpensIt()
{
    QFETCH(QString, model);
    open(model);
    setMode("MD02");
    auto holdLockout = [&] {
        if (auto* f4 = qobject_cast<Form4*>(console_)) {
            for (int i = 0; i < int(f4->Keypad.size()); ++i)
                if (f4->Keypad[i]->text() == "L/O")
                    f4->Keypad_MouseDown(i, 2);
        } else {
            auto* key = console_->findChild<PanelKey*>("Label25");
            QVERIFY(key);
            QTest::mouseClick(key, Qt::RightButton);
        }
    };
    holdLockout();
    auto* w = qobject_cast<frmLockouts*>(DialogHost::Find("frmLockouts"));
    QVERIFY(w);
    QCOMPARE(w->windowModality(), Qt::NonModal);   // modeless beside either console
    QCOMPARE(w->List1->ListCount(), 3);
    const QStringList reads = toQt(sim_->commands());
    QVERIFY(!reads.contains("KEY06H"));

    // Held again while open: the same window comes forward, nothing is read again.
    holdLockout();
    QCOMPARE(toQt(sim_->commands()), reads);

    // The close box releases nothing.
    sim_->clearCommands();
    w->close();
    settle();
    QVERIFY(!DialogHost::Find("frmLockouts"));
    QVERIFY(sim_->commands().empty());
    QCOMPARE(frequencies(), kFrequencies);
}

// On a laptop's screen, where a window that makes way for Connect must find room.
KELMORA_TEST_MAIN_ON_SCREEN(TestSkipMemory, 1366, 700)
#include "test_skipmemory.moc"
