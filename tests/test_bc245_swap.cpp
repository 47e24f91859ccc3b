// The BC245XLT console at start-up and in the model swap, both ways, with
// the program's own console windows. What is checked of the BC895XLT's
// console is only what every console does: it opens, owns the port and
// polls.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "consoles.h"
#include "link/form1.h"
#include "link/form6.h"
#include "link/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>

using namespace testing;

namespace {

// Returns the program's current BC245XLT console as a Form2. It returns null when that slot is
// empty or holds a window of another type, so callers check it before use.
Form2* bc245Console()
{
    return qobject_cast<Form2*>(Module1::Form2());
}

} // namespace

class TestBc245Swap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startupOpensForm2_data();
    void startupOpensForm2();
    void swapToBc895WithUnsavedChanges();
    void swapFromBc895();

private:
    // Made fresh in init and dropped in cleanup before the program is reset, so each test counts
    // and answers only its own prompts.
    std::unique_ptr<PromptRecorder> prompts_;
};

void TestBc245Swap::init()
{
    RegisterConsoles();
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestBc245Swap::cleanup()
{
    prompts_.reset();
    resetProgram();
}

void TestBc245Swap::startupOpensForm2_data()
{
    QTest::addColumn<QByteArray>("reply");   // what the scanner answers to "SI"; empty: nothing
    QTest::addColumn<bool>("form2");
    // Every reply except ERR ends start-up on the BC245XLT console. That includes no answer at all
    // and bytes that read as nothing. Only ERR leaves Form2 unopened and shows Form4 instead.
    QTest::newRow("identity line") << QByteArray("SI BC245XLT,0123456789,105\r") << true;
    QTest::newRow("FER") << QByteArray("FER\r") << true;
    QTest::newRow("garbled") << QByteArray("\x83\xF0?x\r") << true;
    QTest::newRow("silence") << QByteArray() << true;
    QTest::newRow("ERR") << QByteArray("ERR\r") << false;
}

void TestBc245Swap::startupOpensForm2()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, form2);
    auto s = startSim(sim::Model::BC245);
    QVERIFY(s);
    sim::Faults f;
    f.garbage = reply.toStdString();
    // An empty reply makes the simulator silent from its first command. Otherwise silentFrom stays
    // 0 and the row's text is set as the fault's garbage.
    f.silentFrom = reply.isEmpty() ? 1 : 0;
    s->setFaults(f);

    auto* splash = new Form1;
    // Calls the splash timer's handler directly, so start-up runs at once. settle then lets queued
    // events finish before the windows are checked.
    splash->Timer1_Timer();
    settle();
    if (form2) {
        QVERIFY(bc245Console());
        QVERIFY(bc245Console()->isVisible());
        QVERIFY(!Module1::Form4());
        QCOMPARE(Module1::Model, QString("BC245"));
        QCOMPARE(Module1::ActiveConsole(), Module1::Form2());
    } else {
        QVERIFY(!Module1::Form2());
        QVERIFY(Module1::Form4() && Module1::Form4()->isVisible());
    }
    // Stops the polling of whichever console opened, so no tick runs after the test. Both are
    // tried because the row decides which one exists.
    for (ConsoleWindow* c : {Module1::Form4(), Module1::Form2()})
        if (c)
            c->Scantimer.stop();
}

void TestBc245Swap::swapToBc895WithUnsavedChanges()
{
    auto s = startSim(sim::Model::BC245);
    Module1::Model = QStringLiteral("BC245");
    // A QPointer lets the test see the old console deleted after the swap, where a raw pointer
    // would dangle.
    QPointer<Form2> old = qobject_cast<Form2*>(Module1::ShowConsole(QStringLiteral("BC245")));
    QVERIFY(old);
    // With the timer stopped, every poll happens only through runTick. The first tick reads
    // 146.5200 from the simulator.
    old->Scantimer.stop();
    old->runTick();
    QCOMPARE(old->Frequency->text(), QString("146.5200"));
    // A dirty scan list forces the swap to ask about saving. The recorder answers that question
    // with No.
    Module1::ScanlistDirty = true;
    prompts_->answerNext(Prompt::No);

    QStringList trace;
    // Each prompt is recorded with the notice then visible and the old port's state. One string
    // therefore shows the order of the question, the notice and the port closing.
    prompts_->onRequest = [&](const Prompt::Request& q) {
        Form6* notice = visibleNotice();
        trace << q.text + (notice ? " | " + notice->Label1->text() : QString())
                  + (old && !old->MSComm1.PortOpen() ? " | old port closed" : "");
    };
    // Changing the simulated model and ticking the old console once triggers the swap. Clearing
    // commands first makes the first command seen the one sent after the change.
    s->setModel(sim::Model::BC895);
    s->clearCommands();
    old->runTick();

    // Only the save question, under the notice, after the old port closed.
    QCOMPARE(trace, QStringList{"Save Changes to Scanlist File? | One Moment... Switching to the BC895XLT. "
                                "Please Wait | old port closed"});
    QCOMPARE(s->commands().front(), std::string("SI"));
    QVERIFY(!Module1::ProgramEnding());
    QVERIFY(!visibleNotice());
    // settle lets the deferred deletion run, after which the QPointer reads null.
    settle();
    QVERIFY(!old);
    QVERIFY(!Module1::Form2());
    ConsoleWindow* now = Module1::Form4();
    QVERIFY(now && now->isVisible());
    QVERIFY(now->MSComm1.PortOpen());
    QVERIFY(now->Scantimer.isActive());
    QCOMPARE(Module1::Model, QString("BC895"));
    QCOMPARE(Module1::ModelName, QString("BC895XLT"));
    QCOMPARE(Module1::ActiveConsole(), now);
    // One tick of the new console completes the swap. It clears SwitchingScanners and sets the
    // serial number to "N/A".
    now->Scantimer.stop();
    now->runTick();
    QVERIFY(!Module1::SwitchingScanners);
    QCOMPARE(Module1::SerialNumber, QString("N/A"));
    QCOMPARE(prompts_->requests.size(), 1);   // still no exit question
    QVERIFY(!Module1::ProgramEnding());
}

void TestBc245Swap::swapFromBc895()
{
    auto s = startSim(sim::Model::BC895);
    s->update([](sim::ScannerState& st) {
        st.bc245.attenuator = true;   // read back by the new console's start-up
        st.bc245.banks = "BD";
    });
    Module1::Model = QStringLiteral("BC895");
    QPointer<ConsoleWindow> old = Module1::ShowConsole(QStringLiteral("BC895"));
    QVERIFY(old);
    old->Scantimer.stop();
    old->runTick();
    QCOMPARE(Module1::Model, QString("BC895"));

    // What the swap set, as the new console opens: its load switches its
    // polling on before it yields, and a tick of its own may change both.
    QString nameAtOpen;
    bool switchingAtOpen = false;
    // Replaces the BC245 factory for this test. It records ModelName and SwitchingScanners at the
    // moment the swap builds the console, then returns a real Form2.
    Module1::SetConsoleFactory(QStringLiteral("BC245"), [&] {
        nameAtOpen = Module1::ModelName;
        switchingAtOpen = Module1::SwitchingScanners;
        return static_cast<ConsoleWindow*>(new Form2);
    });
    s->setModel(sim::Model::BC245);
    s->clearCommands();
    old->runTick();
    QVERIFY(prompts_->requests.isEmpty());   // no exit question, nothing unsaved
    QVERIFY(!Module1::ProgramEnding());
    Form2* now = bc245Console();
    QVERIFY(now && now->isVisible());
    now->Scantimer.stop();
    // The new console's start-up ran in full: its own port, the option read-back.
    QVERIFY(now->MSComm1.PortOpen());
    const QStringList sent = toQt(s->commands());
    // FI must be sent, but not first, and TD must follow it. On failure the whole command list is
    // printed.
    QVERIFY2(sent.indexOf("FI") > 0 && sent.indexOf("TD") > sent.indexOf("FI"), qPrintable(sent.join(',')));
    // The attenuator read-back sends AT with ATN right after it. With the simulator's attenuator
    // on, Check3 ends checked and Att is shown.
    QCOMPARE(sent.mid(sent.indexOf("AT"), 2), (QStringList{"AT", "ATN"}));
    QVERIFY(now->Check3->isChecked());
    QVERIFY(!now->Att->isHidden());
    QCOMPARE(Module1::Model, QString("BC245"));
    QCOMPARE(nameAtOpen, QString("BC245XLT"));
    QVERIFY(switchingAtOpen);
    settle();
    QVERIFY(!old);

    // The first tick after the swap clears the flag and reads the identity. Serial 0123456789 and
    // firmware 105 read as 1.05.
    now->runTick();
    QVERIFY(!Module1::SwitchingScanners);
    QCOMPARE(Module1::SerialNumber, QString("0123456789"));
    QCOMPARE(Module1::FirmwareVersion, QString("1.05"));
    QCOMPARE(now->Frequency->text(), QString("146.5200"));
    // Banks "BD" show bars 2 and 4 (Bankltr indices 1 and 3) and leave bar 1 hidden.
    QVERIFY(!now->Bankltr[1]->isHidden() && !now->Bankltr[3]->isHidden() && now->Bankltr[0]->isHidden());
    QVERIFY(prompts_->requests.isEmpty());
}

KELMORA_TEST_MAIN(TestBc245Swap)
#include "test_bc245_swap.moc"
