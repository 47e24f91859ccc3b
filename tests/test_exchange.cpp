// The serial layer and the command exchange, against a simulated scanner on
// a real pseudo-terminal.
#include "support/fixtures.h"
#include "support/repeatingthread.h"
#include "support/testmain.h"

#include "link/consolewindow.h"
#include "link/module1.h"
#include "link/serialport.h"
#include "link/settings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <thread>

using namespace testing;


class TestExchange : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void serialRefusalsLeaveState();
    void deviceMapping();
    void closedPortReturnsAtOnce();
    void replies_data();
    void replies();
    void silentScannerOneMessageThenQuiet();
    void lateCharactersClearedButPendingTakesThem();
    void timeoutMessageHoldsOffTicksAndExchanges();
    void activeConsoleFollowsModel();
    void listDumps();
    void dumpWithTooFewCharactersTimesOut();
    void pendingReply();
    void repliesOfAnotherLength_data();
    void repliesOfAnotherLength();
    void sleepsThroughRepliesOnlyOnALineThatKeepsItsRate_data();
    void sleepsThroughRepliesOnlyOnALineThatKeepsItsRate();
    void repliesAndLinesOfChangingLength_data();
    void repliesAndLinesOfChangingLength();
    void probe();
    void endlessStreamEnds();
    void hangUpEndsInTimeoutWithoutSpinning();

private:
    BareConsole* openConsole(const QString& model = QStringLiteral("BC895"));
    std::unique_ptr<sim::ScannerSim> sim_;
    std::unique_ptr<PromptRecorder> prompts_;
};

void TestExchange::init()
{
    resetProgram();
    sim_ = startSim(sim::Model::BC895);
    QVERIFY(sim_);
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestExchange::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

BareConsole* TestExchange::openConsole(const QString& model)
{
    auto* c = new BareConsole(model);
    c->MSComm1.setPortOpen(true);
    return c;
}

void TestExchange::serialRefusalsLeaveState()
{
    MSComm port;
    QVERIFY(!port.setSettings("fast,n,8,1"));
    QCOMPARE(port.Settings(), QString("9600,n,8,1"));
    QVERIFY(port.setSettings("4800,n,8,1"));
    QCOMPARE(port.InBufferCount(), 0);               // closed: refused, harmless
    QVERIFY(!port.setInBufferCount(0));
    QVERIFY(!port.Output("MD\r"));
    QVERIFY(port.setPortOpen(true));
    QVERIFY(!port.setPortOpen(true));                // already open
    QVERIFY(port.PortOpen());
    QVERIFY(!port.setCommPort(2));                   // refused while open
    QCOMPARE(port.CommPort(), 1);
    QVERIFY(port.setSettings("9600,n,8,1"));         // accepted while open
    QVERIFY(port.setPortOpen(false));
    qputenv("KELMORA_COM2", "/dev/kelmora-no-such-port");
    QVERIFY(port.setCommPort(2));
    QVERIFY(!port.setPortOpen(true));                // absent device
    QVERIFY(!port.PortOpen());
    QVERIFY(!port.lastError().isEmpty());
}

void TestExchange::deviceMapping()
{
    qunsetenv("KELMORA_COM3");
    QCOMPARE(MSComm::deviceFor(3), QString("/dev/ttyS2"));
    SaveSetting("Ports", "COM3", "/dev/ttyUSB0");
    QCOMPARE(MSComm::deviceFor(3), QString("/dev/ttyUSB0"));
    qputenv("KELMORA_COM3", "/dev/pts/77");
    QCOMPARE(MSComm::deviceFor(3), QString("/dev/pts/77"));
}

void TestExchange::closedPortReturnsAtOnce()
{
    auto* c = new BareConsole("BC895");
    c->Scantimer.start();
    QElapsedTimer t;
    t.start();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY(t.elapsed() < 200);
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(c->Scantimer.isActive());
    QVERIFY(sim_->commands().empty());
}

void TestExchange::replies_data()
{
    QTest::addColumn<QByteArray>("sent");      // what the scanner sends, as is
    QTest::addColumn<int>("splitGap");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mode and CR") << QByteArray("MD02\r") << -1 << "MD02";
    QTest::newRow("CR alone") << QByteArray("\r") << -1 << "";
    QTest::newRow("split in two writes") << QByteArray("MD02\r") << 30 << "MD02";
    QTest::newRow("bytes taken one to one") << QByteArray("ID\xFE" "12\x00\xFF\r", 8) << -1
                                            << QString::fromLatin1("ID\xFE" "12\x00\xFF", 7);
    QTest::newRow("no CR: the line stops, no reply") << QByteArray("MD02") << -1 << "";
    QTest::newRow("garbage without CR") << QByteArray("\x00\xFF\x13", 3) << -1 << "";
    QTest::newRow("line behind the reply stays") << QByteArray("MD02\rID 00123\r") << -1 << "MD02";
}

void TestExchange::replies()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, splitGap);
    QFETCH(QString, expected);
    auto* c = openConsole();
    Q_UNUSED(c);
    sim::Faults f;
    f.garbage = sent.toStdString();
    f.splitGapMs = splitGap;
    sim_->setFaults(f);
    QCOMPARE(Module1::SendCommand("MD"), expected);
    QCOMPARE(Module1::LastExchangeFailed(), !sent.endsWith('\r'));
    QVERIFY(prompts_->requests.isEmpty());
    QCOMPARE(toQt(sim_->commands()), QStringList{"MD"});
}

void TestExchange::silentScannerOneMessageThenQuiet()
{
    auto* c = openConsole();
    c->Scantimer.start();
    sim::Faults f;
    f.silentFrom = 1;
    sim_->setFaults(f);
    QCOMPARE(Module1::SendCommand("SI"), QString());
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QCOMPARE(prompts_->requests[0].title, QString("Scanner Not Responding"));
    QCOMPARE(prompts_->requests[0].icon, Prompt::Exclamation);
    QVERIFY(!c->Scantimer.isActive());
    QVERIFY(!c->MSComm1.PortOpen());
    QElapsedTimer t;
    t.start();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY(t.elapsed() < 200);
    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(toQt(sim_->commands()), QStringList{"SI"});
}

void TestExchange::lateCharactersClearedButPendingTakesThem()
{
    auto* c = openConsole();
    // The scanner answers only once the exchange has given up on it: its
    // characters come after the wait, however long the wait took.
    sim::Faults silent;
    silent.silentFrom = 1;
    sim_->setFaults(silent);
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QCOMPARE(prompts_->requests.size(), 1);
    // Reconnect; the late reply then arrives and waits in the input.
    QVERIFY(c->MSComm1.setPortOpen(true));
    sim_->clearFaults();
    QVERIFY(sim_->sendUnasked("MD05"));
    QCOMPARE(Module1::ReadPendingReply(), QString("MD05"));

    // Arriving late again: this time the next command clears it first.
    sim_->setFaults(silent);
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY(c->MSComm1.setPortOpen(true));
    sim_->clearFaults();
    QVERIFY(sim_->sendUnasked("MD05"));
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
}

void TestExchange::timeoutMessageHoldsOffTicksAndExchanges()
{
    auto* c = openConsole();
    c->Scantimer.start();
    sim::Faults f;
    f.silentFrom = 1;
    sim_->setFaults(f);
    QString during = "unset";
    prompts_->onRequest = [&](const Prompt::Request&) {
        c->runTick();                          // a timer event while the message is open
        during = Module1::SendCommand("MD");   // another procedure's exchange
    };
    Module1::SendCommand("SI");
    QCOMPARE(c->ticks, 0);
    QCOMPARE(during, QString());
    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(toQt(sim_->commands()), QStringList{"SI"});
    c->runTick();
    QCOMPARE(c->ticks, 1);   // closed afterwards, the guard is gone
}

void TestExchange::activeConsoleFollowsModel()
{
    QCOMPARE(Module1::ActiveConsole(), nullptr);
    auto* bc895 = openConsole("BC895");
    auto bc245sim = startSim(sim::Model::BC245, 2);
    QVERIFY(bc245sim);
    auto* bc245 = new BareConsole("BC245");
    QVERIFY(bc245->MSComm1.setCommPort(2));
    QVERIFY(bc245->MSComm1.setPortOpen(true));
    QCOMPARE(Module1::ActiveConsole(), bc895);   // empty model: the BC895XLT console
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    Module1::Model = "BC245";
    QCOMPARE(Module1::ActiveConsole(), bc245);
    QCOMPARE(Module1::SendCommand("SI"), QString("SI BC245XLT,0123456789,105"));
    bc245->MSComm1.setPortOpen(false);
}

void TestExchange::listDumps()
{
    openConsole();
    sim_->setReply("SS", "0123456\rEND");
    sim_->setReply("IL", "ID 00123\rID 00456\rEND");
    QCOMPARE(Module1::ReadSearchSkipList(), QString("0123456\rEND"));
    QCOMPARE(Module1::ReadIdLockoutList(), QString("ID 00123\rID 00456\rEND"));
    // Paced at a slow line, the dump still comes through whole.
    sim::Faults f;
    f.baud = 2400;
    sim_->setFaults(f);
    QCOMPARE(Module1::ReadSearchSkipList(), QString("0123456\rEND"));
    QVERIFY(prompts_->requests.isEmpty());
}

void TestExchange::dumpWithTooFewCharactersTimesOut()
{
    auto* c = openConsole();
    sim::Faults f;
    f.garbage = "EN\r";   // three characters, then nothing
    sim_->setFaults(f);
    QCOMPARE(Module1::ReadSearchSkipList(), QString());
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY(!c->MSComm1.PortOpen());
}

void TestExchange::pendingReply()
{
    auto* c = openConsole();
    QCOMPARE(Module1::ReadPendingReply(), QString());
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(c->MSComm1.PortOpen());
    sim_->sendUnasked("ID 01234");
    sim_->sendUnasked("ID 05678");
    QCOMPARE(Module1::ReadPendingReply(), QString("ID 01234"));
    QCOMPARE(Module1::ReadPendingReply(), QString("ID 05678"));
    // A line that arrives while window events run is kept for the next read too.
    sim_->sendUnasked("ID 09999");
    QTest::qWait(100);
    QCOMPARE(Module1::ReadPendingReply(), QString("ID 09999"));
    QVERIFY(sim_->commands().empty());   // nothing is sent
}

void TestExchange::repliesOfAnotherLength_data()
{
    // The reader sleeps through a reply of the length the last ones of its
    // kind had; a reply of another length, or one that comes late or in
    // parts, is still read whole and alone.
    QTest::addColumn<QString>("before");   // the replies of the same kind so far
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("splitGapMs");
    QTest::newRow("shorter") << "IC A1 001234" << "NG" << 0 << -1;
    QTest::newRow("longer") << "NG" << "IC A2 001234 AND MORE" << 0 << -1;
    QTest::newRow("the same, late") << "IC A1 001234" << "IC A2 005678" << 40 << -1;
    QTest::newRow("the same, in two parts") << "IC A1 001234" << "IC A2 005678" << 0 << 20;
    QTest::newRow("empty") << "IC A1 001234" << "" << 0 << -1;
}

void TestExchange::repliesOfAnotherLength()
{
    QFETCH(QString, before);
    QFETCH(QString, reply);
    QFETCH(int, delayMs);
    QFETCH(int, splitGapMs);
    openConsole();
    sim::Faults paced;
    paced.baud = 9600;
    sim_->setFaults(paced);
    sim_->setReply("IC A1", before.toStdString());
    sim_->setReply("IC A2", reply.toStdString());
    for (int i = 0; i < 2; ++i)
        QCOMPARE(Module1::SendCommand("IC A1"), before);
    paced.delayMs = delayMs;
    paced.splitGapMs = splitGapMs;
    sim_->setFaults(paced);
    QCOMPARE(Module1::SendCommand("IC A2"), reply);
    QVERIFY(!Module1::LastExchangeFailed());

    // The lines sent unasked likewise.
    sim_->setFaults(sim::Faults{});
    for (int i = 0; i < 2; ++i) {
        sim_->sendUnasked(before.toStdString());
        QCOMPARE(Module1::ReadPendingReply(), before);
    }
    sim_->sendUnasked(reply.toStdString());
    sim_->sendUnasked("ID S 000001");
    QCOMPARE(Module1::ReadPendingReply(), reply);
    QCOMPARE(Module1::ReadPendingReply(), QString("ID S 000001"));
    QVERIFY(prompts_->requests.isEmpty());
}

void TestExchange::sleepsThroughRepliesOnlyOnALineThatKeepsItsRate_data()
{
    QTest::addColumn<int>("baud");      // the simulator's pace, 0: at once
    QTest::addColumn<QString>("flood");   // what the scanner then sends regardless
    QTest::addColumn<bool>("paced");
    QTest::newRow("a line at 9600 baud") << 9600 << "" << true;
    QTest::newRow("a pseudo-terminal, replies at once") << 0 << "" << false;
    QTest::newRow("a line at 9600 baud, then empty lines") << 9600 << "\r" << true;
}

void TestExchange::sleepsThroughRepliesOnlyOnALineThatKeepsItsRate()
{
    QFETCH(int, baud);
    QFETCH(QString, flood);
    QFETCH(bool, paced);
    BareConsole* c = openConsole();
    sim::Faults f;
    f.baud = baud;
    sim_->setFaults(f);
    // A long reply last: a line that delivers at once is told by it even
    // when the machine is slow.
    sim_->setReply("XX", std::string(40, 'X'));
    for (const char* command : {"SI", "MD", "LO", "XX"})
        QVERIFY(!Module1::SendCommand(command).isEmpty());
    if (!flood.isEmpty()) {
        f.stream = "\r";
        sim_->setFaults(f);
        for (const char* command : {"SI", "MD", "YY"})
            QCOMPARE(Module1::SendCommand(command), QString());
    }
    QCOMPARE(c->link.paced, paced);
    QVERIFY(prompts_->requests.isEmpty());
}

void TestExchange::repliesAndLinesOfChangingLength_data()
{
    // One kind of command answered in turn with replies (and an unasked line
    // behind each) of changing length, on a line at 9600 baud: the reader
    // sleeps through the shortest of the kind so far and watches the line
    // for the rest, so each reply and line comes back whole and alone,
    // longer or shorter than any before.
    QTest::addColumn<QStringList>("replies");   // "reply|line"
    QTest::newRow("two long, one short, in turn")
        << QStringList{"IC A1 003901|ID: 003901 ", "IC A1 003950|ID: 003950 ", "NG|ID: NONE",
                       "IC A1 000004|ID: 000004 ", "IC A1 000005|ID: 000005 ", "NG|ID: NONE"};
    QTest::newRow("ever shorter") << QStringList{"IC A1 003901 ALL|ID: 003901 ALL", "IC A1 003901|ID: 003901 ",
                                                 "IC A1|ID: 39", "NG|ID", "|"};
    QTest::newRow("ever longer") << QStringList{"|", "NG|ID", "IC A1|ID: 39", "IC A1 003901|ID: 003901 ",
                                                "IC A1 003901 ALL|ID: 003901 ALL"};
}

void TestExchange::repliesAndLinesOfChangingLength()
{
    QFETCH(QStringList, replies);
    BareConsole* c = openConsole();
    sim::Faults paced;
    paced.baud = 9600;
    sim_->setFaults(paced);
    for (int i = 0; i < replies.size(); ++i) {
        const QString reply = replies[i].section('|', 0, 0);
        const QString line = replies[i].section('|', 1);
        // Commands of one kind differ in their numbers only.
        const QString command = QStringLiteral("QL%1").arg(i);
        sim_->setReply(command.toStdString(), (reply + '\r' + line).toStdString());
        QCOMPARE(Module1::SendCommand(command), reply);
        QVERIFY(!Module1::LastExchangeFailed());
        QCOMPARE(Module1::ReadPendingReply(), line);
        QVERIFY(!Module1::LastExchangeFailed());
    }
    QVERIFY(c->link.paced);
    QVERIFY(prompts_->requests.isEmpty());
}

void TestExchange::probe()
{
    MSComm port;
    QCOMPARE(Module1::ProbeCommand(port, "SI"), QString());   // closed: nothing sent
    QVERIFY(port.setPortOpen(true));
    QCOMPARE(Module1::ProbeCommand(port, "SI"), QString("ERR"));
    sim::Faults f;
    f.silentFrom = 1;
    sim_->setFaults(f);
    QCOMPARE(Module1::ProbeCommand(port, "SI"), QString());
    QVERIFY(!port.PortOpen());
    QVERIFY(prompts_->requests.isEmpty());
}

void TestExchange::endlessStreamEnds()
{
    openConsole();
    // About 64 KB a second: far more than any serial line carries; what the
    // line has no room for is dropped.
    const std::string chunk(64, 'Z');
    RepeatingThread feeder([&] {
        sim_->sendRaw(chunk, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    sim::Faults f;
    f.silentFrom = 1;
    sim_->setFaults(f);
    QElapsedTimer t;
    t.start();
    // A line far longer than any reply is no reply.
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY(Module1::LastExchangeFailed());
    // More of the stream waits when the pending line is read (on a busy
    // machine the feeder may have been held up meanwhile).
    MSComm* port = &Module1::ActiveConsole()->MSComm1;
    const qint64 before = t.elapsed();
    const QDeadlineTimer hangGuard(20000);
    while (port->InBufferCount() == 0 && !hangGuard.hasExpired())
        port->waitForInput(std::chrono::milliseconds(10));
    const qint64 waited = t.elapsed() - before;
    QVERIFY(port->InBufferCount() > 0);
    QCOMPARE(Module1::ReadPendingReply(), QString());
    QVERIFY(Module1::LastExchangeFailed());
    QCOMPARE(Module1::ProbeCommand(*port, "SI"), QString());
    feeder.stop();
    QVERIFY2(t.elapsed() - waited < 5000, "an endless stream must end every read");
    QVERIFY(prompts_->requests.isEmpty());
}

void TestExchange::hangUpEndsInTimeoutWithoutSpinning()
{
    auto* c = openConsole();
    sim_->hangUp();
    const double cpu0 = cpuSeconds();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    const double cpu = cpuSeconds() - cpu0;
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY(!c->MSComm1.PortOpen());
    QVERIFY2(cpu < 0.5, qPrintable(QString("waiting on a hung-up line used %1 s of CPU").arg(cpu)));
}

KELMORA_TEST_MAIN(TestExchange)
#include "test_exchange.moc"
