// The serial layer and the exchange against a scanner that misbehaves: a
// line that hangs up, replies that stop half way, never end or crawl, an
// endless stream, a scanner that answers bare carriage returns, and input
// that came while the program was busy elsewhere.
#include "support/fixtures.h"
#include "support/repeatingthread.h"
#include "support/testmain.h"

#include "link/consolewindow.h"
#include "link/module1.h"
#include "link/serialport.h"
#include "linksettings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <thread>
#include <time.h>
#include <unistd.h>

using namespace testing;

namespace {

// Processor time of the calling thread (the simulator has its own).
double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The simulator's line as a second reader sees it, taking nothing from it:
// it tells when what the scanner sent is there to read, without the port
// looking. Opened before the port, which may claim the line for itself.
class LineWatch {
public:
    explicit LineWatch(const std::string& device)
        : fd_(::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY)) {}
    ~LineWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LineWatch(const LineWatch&) = delete;
    LineWatch& operator=(const LineWatch&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // False when nothing is there after `timeoutMs` (a hang guard).
    bool inputWaiting(int timeoutMs = 20000) const
    {
        const QDeadlineTimer guard(timeoutMs);
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            const int r = ::poll(&p, 1, int(guard.remainingTime()));
            if (r > 0)
                return (p.revents & POLLIN) != 0;
            if (r == 0 || errno != EINTR || guard.hasExpired())
                return false;
        }
    }

private:
    int fd_;
};

} // namespace

class TestLinkMisbehaving : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hangUpDuringExchange();
    void hangUpWhileIdle();
    void standaloneHangupAndReconnect();

    void stoppedRepliesFail_data();
    void stoppedRepliesFail();
    void failedExchangeEndsTheTick();
    void slowLineCannotHoldTheTick();
    void busyMachineIsNoSlowLine();
    void failureOutsideTickStopsNothing();
    void procedureDuringYieldIsNoPartOfTheTick();

    void endlessLineCostsLittle();
    void lastLookFindsWhatCameMeanwhile();

    void bareCarriageReturnSwitch();
    void extraRepliesKeptInStep_data();
    void extraRepliesKeptInStep();
    void reopenedLineOwesNoReply_data();
    void reopenedLineOwesNoReply();

private:
    BareConsole* openConsole(const QString& model = QStringLiteral("BC895"));
    std::unique_ptr<sim::ScannerSim> sim_;
    std::unique_ptr<PromptRecorder> prompts_;
    QTemporaryDir dir_;
};

void TestLinkMisbehaving::init()
{
    resetProgram();
    sim_ = startLinkedSim(sim::Model::BC895, dir_.filePath(QStringLiteral("scanner")));
    QVERIFY(sim_);
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestLinkMisbehaving::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

BareConsole* TestLinkMisbehaving::openConsole(const QString& model)
{
    Module1::Model = model;
    auto* c = new BareConsole(model);
    c->MSComm1.setPortOpen(true);
    return c;
}

void TestLinkMisbehaving::hangUpDuringExchange()
{
    BareConsole* c = openConsole();
    c->Scantimer.start();
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    sim_->hangUp();
    double cpuDuringMessage = -1;
    prompts_->onRequest = [&](const Prompt::Request&) {
        // The message waits for the user while window events run.
        cpuDuringMessage = cpuWhileIdle(1000);
    };
    QElapsedTimer t;
    t.start();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY(Module1::LastExchangeFailed());
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY2(cpuDuringMessage < 0.3, qPrintable(QString("%1 s of CPU while the message waited").arg(cpuDuringMessage)));
    QVERIFY(!c->MSComm1.PortOpen());
    QVERIFY(!c->Scantimer.isActive());
    const double after = cpuWhileIdle(500);
    QVERIFY2(after < 0.2, qPrintable(QString("%1 s of CPU after the message").arg(after)));
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QCOMPARE(prompts_->requests.size(), 1);

    // The device comes back under its name: reopening finds it.
    QVERIFY(sim_->plugIn());
    QVERIFY(c->MSComm1.setPortOpen(true));
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    QVERIFY(!Module1::LastExchangeFailed());
}

void TestLinkMisbehaving::hangUpWhileIdle()
{
    BareConsole* c = openConsole();
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    sim_->hangUp();
    // Nothing exchanges while window events run (a dialog is open, say).
    const double idle = cpuWhileIdle(1000);
    QVERIFY2(idle < 0.3, qPrintable(QString("%1 s of CPU on a hung-up line").arg(idle)));
    QVERIFY(c->MSComm1.PortOpen());   // the program has not closed it yet
    // The next exchange reports it like a silent scanner, without waiting for one.
    QElapsedTimer t;
    t.start();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY(t.elapsed() < 500);
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY(!c->MSComm1.PortOpen());
}

void TestLinkMisbehaving::standaloneHangupAndReconnect()
{
    sim_.reset();
    const QString link = dir_.filePath(QStringLiteral("standalone"));
    QProcess simulator;
    // Should this test end abnormally, the simulator goes with it.
    simulator.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    simulator.start(QStringLiteral(KELMORA_SIM_PATH), {"--model", "bc895", "--link", link});
    QVERIFY(simulator.waitForStarted(5000));
    QVERIFY(simulator.waitForReadyRead(5000));
    QCOMPARE(QString::fromLocal8Bit(simulator.readLine().trimmed()), link);
    qputenv("KELMORA_COM1", link.toLocal8Bit());

    BareConsole* c = openConsole();
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    simulator.write("hangup\n");
    QVERIFY(simulator.waitForBytesWritten(2000));
    QTRY_VERIFY_WITH_TIMEOUT(c->MSComm1.LineDown(), 5000);
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});

    QVERIFY(c->MSComm1.setPortOpen(true));   // reconnect by the same name
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));

    // A control line breaks the second "MD" reply from now; the fixed reply
    // set after it tells when both lines have been taken.
    simulator.write("break MD 2 garbage\nreply XX ready\n");
    QVERIFY(simulator.waitForBytesWritten(2000));
    QTRY_COMPARE_WITH_TIMEOUT(Module1::SendCommand("XX"), QString("ready"), 5000);
    QCOMPARE(Module1::SendCommand("MD"), QString("MD00"));
    QCOMPARE(Module1::SendCommand("MD"), QString::fromLatin1("\x13\xff#\x9c~\x01\x80", 7));
    QCOMPARE(Module1::SendCommand("MD"), QString("MD00"));

    c->MSComm1.setPortOpen(false);
    simulator.write("quit\n");
    simulator.closeWriteChannel();
    QVERIFY(simulator.waitForFinished(5000));
}

void TestLinkMisbehaving::stoppedRepliesFail_data()
{
    QTest::addColumn<QByteArray>("garbage");   // what the scanner sends instead of its reply
    QTest::addColumn<bool>("noCR");
    QTest::addColumn<QByteArray>("rest");      // what it sends once the exchange has given up
    QTest::newRow("garbage without a line end") << QByteArray("\x01\x7f zz", 5) << false << QByteArray();
    QTest::newRow("reply without its carriage return") << QByteArray() << true << QByteArray();
    QTest::newRow("reply stops half way") << QByteArray("MD") << false << QByteArray("00\r");
    QTest::newRow("line far longer than any reply") << QByteArray(400, 'Z') + '\r' << false << QByteArray();
}

void TestLinkMisbehaving::stoppedRepliesFail()
{
    QFETCH(QByteArray, garbage);
    QFETCH(bool, noCR);
    QFETCH(QByteArray, rest);
    BareConsole* c = openConsole();
    c->Scantimer.start();
    sim::Faults f;
    f.garbage = garbage.toStdString();
    f.noCarriageReturn = noCR;
    sim_->setFaults(f);
    // All the scanner sends for "MD": the reply ("MD00" and its carriage return) or what stands in for it.
    const uint64_t sends = sim_->traffic().sent + uint64_t(garbage.isEmpty() ? (noCR ? 4 : 5) : garbage.size());
    QElapsedTimer t;
    t.start();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QVERIFY2(t.elapsed() < 1500, qPrintable(QString("%1 ms").arg(t.elapsed())));
    QVERIFY(Module1::LastExchangeFailed());
    // No message: the scanner did answer; the next exchange tries again.
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    sim_->clearFaults();
    QVERIFY(waitForSent(*sim_, sends));
    // The rest of a reply that stopped comes late, to be cleared by the next command.
    QCOMPARE(sim_->sendRaw(rest.toStdString()), size_t(rest.size()));
    QVERIFY(waitForWaiting(c->MSComm1, int(rest.size())));
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    QVERIFY(!Module1::LastExchangeFailed());
}

void TestLinkMisbehaving::failedExchangeEndsTheTick()
{
    BareConsole* c = openConsole();
    QStringList replies;
    bool cutReplies = true;
    c->onTick = [&] {
        replies << Module1::SendCommand("SI");
        if (cutReplies) {
            sim::Faults f;
            f.noCarriageReturn = true;   // from here on, replies stop before their end
            sim_->setFaults(f);
        }
        for (const char* cmd : {"MU", "SG", "MD", "LO"})
            replies << Module1::SendCommand(cmd);
        replies << (Module1::LastExchangeFailed() ? "failed" : "ok");
    };
    c->runTick();
    QCOMPARE(replies, (QStringList{"ERR", "", "", "", "", "failed"}));
    // The tick went no further than its first failed exchange.
    QCOMPARE(toQt(sim_->commands()), (QStringList{"SI", "MU"}));
    QVERIFY(prompts_->requests.isEmpty());

    // The next tick starts afresh.
    sim_->clearFaults();
    sim_->clearCommands();
    cutReplies = false;
    replies.clear();
    c->runTick();
    QCOMPARE(toQt(sim_->commands()), (QStringList{"SI", "MU", "SG", "MD", "LO"}));
    QCOMPARE(replies.last(), QString("ok"));
}

void TestLinkMisbehaving::slowLineCannotHoldTheTick()
{
    BareConsole* c = openConsole();
    sim::Faults f;
    f.baud = 200;   // one character every 50 ms
    sim_->setFaults(f);
    QStringList replies;
    c->onTick = [&] {
        for (int i = 0; i < 12; ++i)
            replies << Module1::SendCommand("MD");
    };
    QElapsedTimer t;
    t.start();
    c->runTick();
    // Each reply comes whole, but the tick gives way after about 1.5 s
    // instead of holding window events off for the 5 s its commands take.
    QVERIFY2(t.elapsed() < 3500, qPrintable(QString("%1 ms").arg(t.elapsed())));
    QCOMPARE(replies.size(), 12);
    QCOMPARE(replies.first(), QString("MD00"));
    QCOMPARE(replies.last(), QString());
    QVERIFY(replies.count("MD00") >= 2);
    QVERIFY(Module1::LastExchangeFailed());
    QVERIFY(prompts_->requests.isEmpty());
}

void TestLinkMisbehaving::busyMachineIsNoSlowLine()
{
    // The tick's thread is held up between two exchanges, as on a busy
    // machine, for longer than a slow line may hold window events off: that
    // time is not the line's, and the tick goes on with its next exchange.
    BareConsole* c = openConsole();
    QStringList replies;
    c->onTick = [&] {
        replies << Module1::SendCommand("SI");
        QThread::msleep(1700);
        replies << Module1::SendCommand("MD");
    };
    c->runTick();
    QCOMPARE(replies, (QStringList{"ERR", "MD00"}));
    QVERIFY(!Module1::LastExchangeFailed());
    QCOMPARE(toQt(sim_->commands()), (QStringList{"SI", "MD"}));
}

void TestLinkMisbehaving::failureOutsideTickStopsNothing()
{
    openConsole();
    sim::Faults f;
    f.noCarriageReturn = true;
    sim_->setFaults(f);
    QCOMPARE(Module1::SendCommand("MD"), QString());
    sim_->clearFaults();
    // A procedure outside a tick (a transfer, say) goes on with its next command.
    QCOMPARE(Module1::SendCommand("SI"), QString("ERR"));
    QCOMPARE(toQt(sim_->commands()), (QStringList{"MD", "SI"}));
}

void TestLinkMisbehaving::procedureDuringYieldIsNoPartOfTheTick()
{
    BareConsole* c = openConsole();
    QStringList replies;
    c->onTick = [&] {
        // A key pressed while the tick yields: its own exchanges, one failing.
        QMetaObject::invokeMethod(c, [&] {
            sim::Faults f;
            f.noCarriageReturn = true;
            sim_->setFaults(f);
            const uint64_t sent = sim_->traffic().sent;
            replies << Module1::SendCommand("MD");
            sim_->clearFaults();
            // All of the cut reply ("MD00") is out, to be cleared by the next command.
            if (!waitForSent(*sim_, sent + 4))
                replies << "the cut reply never came";
            replies << Module1::SendCommand("SI");
        }, Qt::QueuedConnection);
        Module1::DoEvents();
        replies << Module1::SendCommand("LO");   // the tick's own step goes on
    };
    c->runTick();
    QCOMPARE(replies, (QStringList{"", "ERR", "LOF"}));
    QCOMPARE(toQt(sim_->commands()), (QStringList{"MD", "SI", "LO"}));
}

void TestLinkMisbehaving::endlessLineCostsLittle()
{
    BareConsole* c = openConsole();
    MSComm& port = c->MSComm1;
    // A line without end, trickling in about as fast as a fast line carries;
    // what the line has no room for is dropped, as on a real line.
    const std::string chunk(64, 'Z');
    RepeatingThread feeder([&] {
        sim_->sendRaw(chunk, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    sim::Faults f;
    f.silentFrom = 1;
    sim_->setFaults(f);
    QTest::qSleep(50);
    QElapsedTimer t;
    t.start();
    const double cpu0 = threadCpuSeconds();
    QCOMPARE(Module1::SendCommand("MD"), QString());
    QCOMPARE(Module1::ReadPendingReply(), QString());
    const double cpu = threadCpuSeconds() - cpu0;
    const qint64 wall = t.elapsed();
    feeder.stop();
    QVERIFY2(cpu < 0.05 && wall < 1000, qPrintable(QString("%1 s of CPU in %2 ms").arg(cpu).arg(wall)));
    QVERIFY(prompts_->requests.isEmpty());

    // A flood taken in while window events ran is read at a cost per
    // character that does not grow with what waits behind it. Written here,
    // between turns of the event loop, as much as the line takes each time.
    port.setInBufferCount(0);
    const size_t total = 1024 * 1024;
    const std::string block(4096, 'Z');
    size_t sent = 0;
    QDeadlineTimer hangGuard(60000);
    while (sent < total && !hangGuard.hasExpired()) {
        sent += sim_->sendRaw(block.substr(0, total - sent), 0);
        QCoreApplication::processEvents();
    }
    QCOMPARE(sent, total);
    QCoreApplication::processEvents();
    const double cpu1 = threadCpuSeconds();
    qsizetype got = 0;
    while (port.InBufferCount() > 0)
        got += port.InputLine(4096).size() + port.Input().size();
    const double bulk = threadCpuSeconds() - cpu1;
    QVERIFY(got > qsizetype(total / 2));
    QVERIFY2(bulk < 0.5, qPrintable(QString("%1 s of CPU for %2 characters").arg(bulk).arg(got)));
}

void TestLinkMisbehaving::lastLookFindsWhatCameMeanwhile()
{
    LineWatch line(sim_->devicePath());
    QVERIFY(line.isOpen());
    BareConsole* c = openConsole();
    MSComm& port = c->MSComm1;
    // The port has found the line empty: it reads it again only once a wait
    // says input may be there.
    QCOMPARE(port.InBufferCount(), 0);
    // A line comes while the thread is busy elsewhere.
    QVERIFY(sim_->sendUnasked("ID: 001234"));
    QVERIFY(line.inputWaiting());
    // Out of time at the first poll: the line is still found.
    QVERIFY(Module1::AwaitInput(port, 1, 0));
    QCOMPARE(port.InputLine(64), QString("ID: 001234\r"));
}

void TestLinkMisbehaving::bareCarriageReturnSwitch()
{
    openConsole();
    // Off: a bare carriage return is ignored, as the scanners do.
    QCOMPARE(Module1::SendCommand("KEY00\r"), QString("OK"));
    QTest::qWait(100);
    QCOMPARE(Module1::ReadPendingReply(), QString());
    // On: it is answered, and still not recorded as a command.
    sim::Faults f;
    f.bareCrReply = "ERR";
    sim_->setFaults(f);
    sim_->clearCommands();
    MSComm& port = Module1::ActiveConsole()->MSComm1;
    port.setInBufferCount(0);
    port.Output("\r");
    QVERIFY(Module1::AwaitInput(port, 4, 72500));
    QCOMPARE(port.InputLine(10), QString("ERR\r"));
    QVERIFY(sim_->commands().empty());
    QCOMPARE(toQt(sim_->lines()), QStringList{""});
}

void TestLinkMisbehaving::extraRepliesKeptInStep_data()
{
    QTest::addColumn<QString>("bareCrReply");
    QTest::addColumn<int>("delay");         // before every reply
    QTest::addColumn<int>("bareCrDelay");   // and more before the answer to a bare carriage return
    QTest::newRow("bare carriage returns ignored") << "" << 0 << 0;
    QTest::newRow("answered at once") << "ERR" << 0 << 0;
    QTest::newRow("answered late") << "ERR" << 60 << 0;
    QTest::newRow("answered long after the command") << "ERR" << 0 << 400;
}

void TestLinkMisbehaving::extraRepliesKeptInStep()
{
    QFETCH(QString, bareCrReply);
    QFETCH(int, delay);
    QFETCH(int, bareCrDelay);
    sim_->setModel(sim::Model::BC245);
    openConsole(QStringLiteral("BC245"));
    sim::Faults f;
    f.bareCrReply = bareCrReply.toStdString();
    f.delayMs = delay;
    f.bareCrDelayMs = bareCrDelay;
    sim_->setFaults(f);
    // A first panel key (its command ends in a carriage return of its own):
    // the next exchange finds out whether this scanner answers the extra
    // line; both answers are out before it.
    const uint64_t sentBefore = sim_->traffic().sent;
    const QString first = Module1::SendCommand("KEY01\r");
    QVERIFY(!first.isEmpty());
    if (!bareCrReply.isEmpty()) {
        QVERIFY(waitForSent(*sim_, sentBefore + uint64_t(first.size() + bareCrReply.size() + 2)));
        QVERIFY(waitForWaiting(Module1::ActiveConsole()->MSComm1, int(bareCrReply.size()) + 1));
    }
    QCOMPARE(Module1::SendCommand("LU"), QString("LU01480000"));
    sim_->clearCommands();
    // From then on the next commands follow a key at once, however late the
    // answer to its extra line comes: each gets its own reply.
    QVERIFY(!Module1::SendCommand("KEY01\r").isEmpty());
    QCOMPARE(Module1::SendCommand("SI"), QString("SI BC245XLT,0123456789,105"));
    QCOMPARE(Module1::SendCommand("LL"), QString("LL01440000"));
    QVERIFY(Module1::SendCommand("KEY03\r") != "ERR");
    QCOMPARE(Module1::ReadPendingReply(), QString());   // no stray line is taken for an unasked one
    QCOMPARE(Module1::SendCommand("AT"), QString("ATF"));
    QCOMPARE(toQt(sim_->lines()), (QStringList{"KEY01", "", "SI", "LL", "KEY03", "", "AT"}));
    QVERIFY(prompts_->requests.isEmpty());
}

void TestLinkMisbehaving::reopenedLineOwesNoReply_data()
{
    QTest::addColumn<bool>("choosePort");   // else Connect
    QTest::newRow("Connect") << false;
    QTest::newRow("port chosen") << true;
}

void TestLinkMisbehaving::reopenedLineOwesNoReply()
{
    QFETCH(bool, choosePort);
    BareConsole* c = openConsole();
    MSComm& port = c->MSComm1;
    sim::Faults f;
    f.bareCrReply = "ERR";
    sim_->setFaults(f);
    // A panel key, its extra line answered too ("OK", then "ERR"): the next
    // exchange sees that this scanner answers such lines.
    const uint64_t sentBefore = sim_->traffic().sent;
    QCOMPARE(Module1::SendCommand("KEY00\r"), QString("OK"));
    QVERIFY(waitForSent(*sim_, sentBefore + 7));
    QVERIFY(waitForWaiting(port, 4));
    QCOMPARE(Module1::SendCommand("MD"), QString("MD00"));
    // The next key leaves an answer owed, which never comes. Everything the
    // scanner sent has been read: nothing from before the reopening is left.
    sim_->clearFaults();
    QCOMPARE(Module1::SendCommand("KEY00\r"), QString("OK"));

    // The port opened anew (on another scanner, perhaps) owes nothing: the
    // first line it brings is no answer to the old key.
    if (choosePort)
        LinkSettings::SelectComPort(*c, 1);
    else
        LinkSettings::Connect(*c);
    c->Scantimer.stop();
    QVERIFY(port.PortOpen());
    QVERIFY(sim_->sendUnasked("ID: 001234"));
    QVERIFY(waitForWaiting(port, 11));
    QCOMPARE(Module1::ReadPendingReply(), QString("ID: 001234"));
    QVERIFY(prompts_->requests.isEmpty());
}

KELMORA_TEST_MAIN(TestLinkMisbehaving)
#include "test_link_misbehaving.moc"
