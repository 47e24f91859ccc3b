// Start-up detection and the model swap, with the program's own consoles.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "link/consolewindow.h"
#include "link/form1.h"
#include "link/form6.h"
#include "link/module1.h"
#include "link/settings.h"

#include <QApplication>
#include <QPointer>

using namespace testing;

// TestStartup runs Form1's detection and the consoles' ticks against a simulated scanner. Each
// test starts from what init sets up, and cleanup resets the program again afterwards.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void detection_data();
    void detection();
    void detectionOnSavedPort3();
    void tickKeepsOrSwaps_data();
    void tickKeepsOrSwaps();
    void swapOrderWithUnsavedChanges();
    void swapBackToBc895();
    void exitQuestion_data();
    void exitQuestion();

private:
    // Records and answers prompts. It is rebuilt in init and released in cleanup, so answers
    // queued by one test cannot reach the next.
    std::unique_ptr<PromptRecorder> prompts_;
    // Holds, in the order they happened, "open <model>" from the console factories and "message
    // <title>" from the default prompt handler. Tests compare it to check which console opened and
    // what was asked, and in what order.
    QStringList trace_;
    // ModelName, SerialNumber and FirmwareVersion, and SwitchingScanners, as
    // a console is opened: what the detection or the swap left, before the
    // console's own ticks change them (the BC245XLT console's load lets its
    // polling run once its timer is on).
    QStringList identityAtOpen_;
    // Copied from Module1::SwitchingScanners at the same moment as identityAtOpen_. The swap tests
    // expect it true, which shows the new console was opened by the swap itself.
    bool switchingAtOpen_ = false;
};

// Every console open goes through the factories installed here. Because of that, each open is
// traced, the identity is snapshotted, and the test can tell whether the notice window was showing
// at that moment.
void TestStartup::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
    prompts_->onRequest = [this](const Prompt::Request& q) { trace_ << "message " + q.title; };
    trace_.clear();
    identityAtOpen_.clear();
    switchingAtOpen_ = false;
    for (const char* model : {"BC895", "BC245"}) {
        const QString m = QString::fromLatin1(model);
        // The model text m is captured by value, so each factory keeps its own model after the
        // loop moves on.
        Module1::SetConsoleFactory(m, [this, m] {
            trace_ << "open " + m + (visibleNotice() ? " under notice" : "");
            identityAtOpen_ = {Module1::ModelName, Module1::SerialNumber, Module1::FirmwareVersion};
            switchingAtOpen_ = Module1::SwitchingScanners;
            // The cast gives both branches of the conditional the common type ConsoleWindow*.
            return m == "BC895" ? static_cast<ConsoleWindow*>(new Form4) : new Form2;
        });
    }
}

void TestStartup::cleanup()
{
    prompts_.reset();
    resetProgram();
}

void TestStartup::detection_data()
{
    QTest::addColumn<int>("simModel");       // -1: no port at all
    QTest::addColumn<QByteArray>("reply");   // empty: the model's own answer
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("console");
    QTest::addColumn<QStringList>("identity");   // ModelName, SerialNumber, FirmwareVersion
    // A BC895 sim with no faults gives its own answer. Detection keeps the BC895XLT console and
    // fills the serial and firmware with "N/A".
    QTest::newRow("ERR: BC895XLT") << int(sim::Model::BC895) << QByteArray() << false << "BC895"
                                   << QStringList{"BC895XLT", "N/A", "N/A"};
    // The identity as the detection split it, leading space and comma included. A BC245XLT console
    // tick later rewrites these fields (serial "0123456789", firmware "1.05"), which is why they
    // are captured at open.
    QTest::newRow("identity line: BC245XLT") << int(sim::Model::BC245) << QByteArray() << false << "BC245"
                                             << QStringList{" BC245XL", ",012345678", "1.05"};
    // A scanner that says nothing still ends on the BC245XLT console, with all three identity
    // fields empty.
    QTest::newRow("silence: BC245XLT, empty identity") << int(sim::Model::BC895) << QByteArray() << true << "BC245"
                                                       << QStringList{"", "", ""};
    // A reply that reads as neither model's answer also leads to the BC245XLT. Part of the reply's
    // text ends up in ModelName, and the serial and firmware stay empty.
    QTest::newRow("garbled at another baud rate: BC245XLT") << int(sim::Model::BC895) << QByteArray("\x83\xF0?x\x11\r")
                                                           << false << "BC245" << QStringList{"?x\x11", "", ""};
    // With no sim, port 1 is pointed at a device that does not exist. Detection still falls back
    // to the BC245XLT.
    QTest::newRow("no such port: BC245XLT") << -1 << QByteArray() << false << "BC245" << QStringList{"", "", ""};
}

void TestStartup::detection()
{
    QFETCH(int, simModel);
    QFETCH(QByteArray, reply);
    QFETCH(bool, silent);
    QFETCH(QString, console);
    QFETCH(QStringList, identity);

    std::unique_ptr<sim::ScannerSim> s;
    if (simModel >= 0) {
        s = startSim(static_cast<sim::Model>(simModel));
        QVERIFY(s);
        sim::Faults f;
        // silentFrom 1 makes the sim quiet from its first command. The rows that expect an answer
        // use 0.
        f.silentFrom = silent ? 1 : 0;
        f.garbage = reply.toStdString();
        s->setFaults(f);
    } else {
        // Without a sim there is nothing to talk to. The environment maps port 1 to a missing path
        // so that the open fails rather than reaching a real device.
        qputenv("KELMORA_COM1", "/dev/kelmora-no-such-port");
    }

    QPointer<Form1> form1 = new Form1;
    form1->show();
    // Calling the timer handler directly runs the whole detection at once, including the console's
    // open.
    form1->Timer1_Timer();
    QVERIFY(!form1->isVisible());
    // The probe must have let go of the port, or the console could not open it.
    QVERIFY(!form1->MSComm1.PortOpen());
    // Form1 deletes itself later, not inside its own handler. settle processes those pending
    // events, after which the QPointer reads null.
    settle();
    QVERIFY(!form1);   // gone, and its detection with it

    // The detection reports nothing; a silent scanner is reported by the
    // console's own first exchange, once it is open.
    QStringList expected{"open " + console};
    if (silent)
        expected << "message Scanner Not Responding";
    QCOMPARE(trace_, expected);
    QCOMPARE(Module1::Model, console);
    QCOMPARE(identityAtOpen_, identity);
    ConsoleWindow* shown = console == "BC895" ? Module1::Form4() : Module1::Form2();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->windowTitle(), QString("Kelmora - Untitled"));
    // The console opened the port the probe let go (and closed it again
    // after a silent scanner's timeout).
    QCOMPARE(shown->MSComm1.PortOpen(), simModel >= 0 && !silent);
    if (s)
        QCOMPARE(toQt(s->commands()).value(0), QString("SI"));
}

void TestStartup::detectionOnSavedPort3()
{
    // Port 1 is unusable here, so only the saved COM setting can lead the probe to the sim on port
    // 3.
    qputenv("KELMORA_COM1", "/dev/kelmora-no-such-port");
    auto s = startSim(sim::Model::BC895, 3);
    QVERIFY(s);
    SaveSetting("Options", "COM", "3");
    auto* form1 = new Form1;
    form1->Timer1_Timer();
    // The probe, and nothing of the BC895XLT console's load. Choosing COM 3
    // starts the polling at once, so on a slow machine a tick may run during
    // the load's yield: its queries then begin with "SI" of their own.
    const QStringList sent = toQt(s->commands());
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first(), QStringLiteral("SI"));
    // Either the probe's "SI" alone, or a second "SI" from a tick that ran during the load. Any
    // other second command fails and prints the whole list.
    QVERIFY2(sent.size() == 1 || sent.at(1) == QLatin1String("SI"), qPrintable(sent.join(' ')));
    QVERIFY(Module1::Form4());
    // The console takes over the saved port rather than port 1.
    QCOMPARE(Module1::Form4()->MSComm1.CommPort(), 3);
    QVERIFY(Module1::Form4()->MSComm1.PortOpen());
}

void TestStartup::tickKeepsOrSwaps_data()
{
    QTest::addColumn<QString>("console");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("swaps");
    // The BC895XLT console keeps its model on ERR, FER or silence, and swaps when a BC245XLT-style
    // identity line comes back. The BC245XLT console keeps on FER or silence and swaps on ERR.
    QTest::newRow("BC895XLT keeps on ERR") << "BC895" << QByteArray("ERR\r") << false;
    QTest::newRow("BC895XLT keeps on FER") << "BC895" << QByteArray("FER\r") << false;
    QTest::newRow("BC895XLT keeps on nothing") << "BC895" << QByteArray() << false;
    QTest::newRow("BC895XLT swaps on an identity") << "BC895" << QByteArray("SI BC245XLT,0123456789,105\r") << true;
    QTest::newRow("BC245XLT keeps on FER") << "BC245" << QByteArray("FER\r") << false;
    QTest::newRow("BC245XLT keeps on nothing") << "BC245" << QByteArray() << false;
    QTest::newRow("BC245XLT swaps on ERR") << "BC245" << QByteArray("ERR\r") << true;
}

void TestStartup::tickKeepsOrSwaps()
{
    QFETCH(QString, console);
    QFETCH(QByteArray, reply);
    QFETCH(bool, swaps);
    auto s = startSim(console == "BC895" ? sim::Model::BC895 : sim::Model::BC245);
    QVERIFY(s);
    Module1::Model = console;
    QPointer<ConsoleWindow> c = Module1::ShowConsole(console);
    QVERIFY(c);
    // Pretends a swap just happened. A tick that keeps the model is expected to clear this flag.
    Module1::SwitchingScanners = true;   // a swap just happened
    // With the timer stopped, only the explicit runTick below sends anything. This keeps the sim's
    // command list limited to that one tick.
    c->Scantimer.stop();
    s->clearCommands();
    trace_.clear();
    sim::Faults f;
    f.garbage = reply.toStdString();
    // An empty reply column means the sim stays silent from the first command.
    f.silentFrom = reply.isEmpty() ? 1 : 0;
    s->setFaults(f);
    c->runTick();
    const QString other = console == "BC895" ? "BC245" : "BC895";
    if (swaps) {
        QCOMPARE(Module1::Model, other);
        // The first traced event is the new console opening under the notice, so no exit question
        // or other prompt came before it.
        QCOMPARE(trace_.value(0), "open " + other + " under notice");   // no exit question before it
        QVERIFY(switchingAtOpen_);
        // Nothing of the old tick after "SI": what follows is the new console's load.
        const QStringList sent = toQt(s->commands());
        QCOMPARE(sent.value(0), QString("SI"));
        // The old console's later tick commands are absent. The tick stopped right after "SI", and
        // the rest of the list belongs to the new console's load.
        QVERIFY(!sent.contains(console == "BC895" ? "SG" : "LL"));
    } else {
        QCOMPARE(Module1::Model, console);
        QVERIFY(!Module1::SwitchingScanners);
        QVERIFY(trace_.filter("open").isEmpty());
        // A BC895XLT tick that keeps the model leaves "N/A" as the serial number.
        if (console == "BC895")
            QCOMPARE(Module1::SerialNumber, QString("N/A"));
    }
}

void TestStartup::swapOrderWithUnsavedChanges()
{
    auto s = startSim(sim::Model::BC895);
    QVERIFY(s);
    Module1::Model = "BC895";
    QPointer<ConsoleWindow> old = Module1::ShowConsole("BC895");
    QVERIFY(old && old->Scantimer.isActive());
    // The first tick runs against the BC895 sim and settles the identity to "N/A". Only then are
    // the unsaved changes and the model change set up for the second tick.
    old->runTick();
    QCOMPARE(Module1::SerialNumber, QString("N/A"));
    Module1::ScanlistDirty = true;
    prompts_->answerNext(Prompt::No);
    s->setModel(sim::Model::BC245);
    s->clearCommands();

    trace_.clear();
    // This replaces the default handler, so no "message" entries are traced. It captures old by
    // reference and notes the state at the moment of the save question: notice showing, old port
    // closed, new console already open.
    prompts_->onRequest = [&](const Prompt::Request&) {
        Form6* notice = visibleNotice();
        trace_ << QString("ask%1%2%3")
                      .arg(notice ? " under notice" : "")
                      .arg(old && !old->MSComm1.PortOpen() ? ", port closed" : "")
                      .arg(Module1::Form2() ? ", new console already open" : "");
        if (notice)
            trace_ << notice->Label1->text();
    };
    old->runTick();

    QCOMPARE(prompts_->texts(), QStringList{"Save Changes to Scanlist File?"});
    // The expected order is: the save question asked under the notice with the old port already
    // closed and no new console yet, then the notice text, then the new console opening under the
    // notice.
    QCOMPARE(trace_, (QStringList{"ask under notice, port closed",
                                  "One Moment... Switching to the BC245XLT. Please Wait",
                                  "open BC245 under notice"}));
    // The old console is hidden but still alive while its own tick handler unwinds. The QPointer
    // only becomes null once settle has processed its deferred deletion.
    QVERIFY(old);                 // not destroyed under its own handler...
    QVERIFY(!old->isVisible());
    QVERIFY(!visibleNotice());
    QVERIFY(!Module1::ProgramEnding());
    settle();
    QVERIFY(!old);                // ...but right after it
    ConsoleWindow* now = Module1::Form2();
    QVERIFY(now && now->isVisible() && now->Scantimer.isActive());
    QVERIFY(now->MSComm1.PortOpen());
    QCOMPARE(Module1::Model, QString("BC245"));
    QCOMPARE(Module1::ActiveConsole(), now);
    QVERIFY(switchingAtOpen_);
    now->runTick();
    QVERIFY(!Module1::SwitchingScanners);
    QCOMPARE(Module1::SerialNumber, QString("0123456789"));
    QCOMPARE(Module1::FirmwareVersion, QString("1.05"));
    // Nothing is left on the override cursor stack after the swap.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestStartup::swapBackToBc895()
{
    auto s = startSim(sim::Model::BC245);
    QVERIFY(s);
    Module1::Model = "BC245";
    QPointer<ConsoleWindow> old = Module1::ShowConsole("BC245");
    old->runTick();
    QCOMPARE(Module1::SerialNumber, QString("0123456789"));
    s->setModel(sim::Model::BC895);
    // With the sim now answering as a BC895, the BC245XLT console's tick swaps back. settle
    // removes the old console.
    old->runTick();
    settle();
    QVERIFY(!old);
    QVERIFY(Module1::Form4());
    QCOMPARE(Module1::ModelName, QString("BC895XLT"));
    Module1::Form4()->runTick();
    QCOMPARE(Module1::SerialNumber, QString("N/A"));
    QCOMPARE(Module1::FirmwareVersion, QString("N/A"));
    // ScanlistDirty was never set, so the swap asks nothing and no prompts are recorded at all.
    QVERIFY(prompts_->requests.isEmpty());   // nothing unsaved, no exit question
}

void TestStartup::exitQuestion_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("ends");
    // No keeps the console. Yes with a clean list ends the program. Yes with unsaved changes then
    // asks the save question, and the program still ends after a No to that question.
    QTest::newRow("No keeps the console") << true << QList<int>{Prompt::No} << QStringList{"Exit Kelmora?"} << false;
    QTest::newRow("Yes, clean") << false << QList<int>{Prompt::Yes} << QStringList{"Exit Kelmora?"} << true;
    QTest::newRow("Yes, then save question") << true << QList<int>{Prompt::Yes, Prompt::No}
                                             << QStringList{"Exit Kelmora?", "Save Changes to Scanlist File?"} << true;
}

void TestStartup::exitQuestion()
{
    QFETCH(bool, dirty);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, ends);
    auto s = startSim(sim::Model::BC895);
    QPointer<ConsoleWindow> c = Module1::ShowConsole("BC895");
    Module1::ScanlistDirty = dirty;
    // Answers are queued in the order the prompts will be asked.
    for (int a : answers)
        prompts_->answerNext(static_cast<Prompt::Answer>(a));
    // Closing goes through the console's close handling. When the program ends, the console is
    // hidden, its port closed and its timer stopped; otherwise all three stay as they were.
    c->close();   // the close box
    QCOMPARE(prompts_->texts(), asked);
    QCOMPARE(Module1::ProgramEnding(), ends);
    QCOMPARE(c->isVisible(), !ends);
    QCOMPARE(c->MSComm1.PortOpen(), !ends);
    QCOMPARE(c->Scantimer.isActive(), !ends);
}

KELMORA_TEST_MAIN(TestStartup)
#include "test_startup.moc"
