// The scanner simulator, driven through its pseudo-terminal the way the program uses it.
#include "scanner_sim.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

Q_DECLARE_METATYPE(sim::Model)

namespace {

const QByteArray kIdentity = "SI BC245XLT,0123456789,105";

// The program's end of the line.
class Line {
public:
    explicit Line(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~Line() { close(); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    bool send(const QByteArray& bytes)
    {
        return ::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Reads until `done` holds for what has arrived, or timeoutMs passes.
    template <typename Done>
    QByteArray readUntil(Done done, int timeoutMs, int* reads = nullptr)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (!done(got)) {
            const qint64 left = timeoutMs - t.elapsed();
            if (left <= 0)
                break;
            pollfd p { fd_, POLLIN, 0 };
            if (::poll(&p, 1, int(left)) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, n);
            if (reads)
                ++*reads;
        }
        return got;
    }

    QByteArray readLine(int timeoutMs = 2000)
    {
        return readUntil([](const QByteArray& b) { return b.endsWith('\r'); }, timeoutMs);
    }
    QByteArray readBytes(qsizetype n, int timeoutMs = 2000, int* reads = nullptr)
    {
        return readUntil([n](const QByteArray& b) { return b.size() >= n; }, timeoutMs, reads);
    }
    // Whatever arrives within ms: for checking that nothing (more) comes.
    QByteArray readFor(int ms)
    {
        return readUntil([](const QByteArray&) { return false; }, ms);
    }

    QByteArray ask(const QByteArray& command)
    {
        send(command + '\r');
        return readLine();
    }

private:
    int fd_;
};

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

class TestSim : public QObject {
    Q_OBJECT

private slots:
    void modelReplies_data();
    void modelReplies();
    void modelSwitchWhileServing();
    void fixedReplyTakesPrecedence();
    void bareCarriageReturnIgnoredAndCommandsRecorded();
    void silentFrom();
    void replyShape_data();
    void replyShape();
    void breaksTheNthReplyOfAKind_data();
    void breaksTheNthReplyOfAKind();
    void baudPacing();
    void unaskedLinesNeverLandInsideAReply();
    void rawWritesHaveABound();
    void hangUpSeenByReader();
    void idleWhileNobodyIsConnected();
    void stopIsPrompt_data();
    void stopIsPrompt();
};

void TestSim::modelReplies_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("bc895 SI") << sim::Model::BC895 << QByteArray("SI") << QByteArray("ERR");
    QTest::newRow("bc895 MD") << sim::Model::BC895 << QByteArray("MD") << QByteArray("MD00");
    QTest::newRow("bc895 other") << sim::Model::BC895 << QByteArray("KEY00") << QByteArray("OK");
    QTest::newRow("bc245 SI") << sim::Model::BC245 << QByteArray("SI") << kIdentity;
    QTest::newRow("bc245 MD") << sim::Model::BC245 << QByteArray("MD") << QByteArray("MD00");
    QTest::newRow("bc245 other") << sim::Model::BC245 << QByteArray("KEY00") << QByteArray("OK");
}

void TestSim::modelReplies()
{
    QFETCH(sim::Model, model);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);

    sim::ScannerSim s(model);
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    QCOMPARE(line.ask(command), reply + '\r');
}

void TestSim::modelSwitchWhileServing()
{
    sim::ScannerSim s(sim::Model::BC895);
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());

    QCOMPARE(line.ask("SI"), QByteArray("ERR\r"));
    s.setModel(sim::Model::BC245);
    QCOMPARE(line.ask("SI"), kIdentity + '\r');
    s.setIdentity("SI BC245XLT,9876543210,110");
    s.setMode("MD02");
    QCOMPARE(line.ask("SI"), QByteArray("SI BC245XLT,9876543210,110\r"));
    // The mode belongs to the scanner, not to one model's handling.
    s.setModel(sim::Model::BC895);
    QCOMPARE(line.ask("SI"), QByteArray("ERR\r"));
    QCOMPARE(line.ask("MD"), QByteArray("MD02\r"));
}

void TestSim::fixedReplyTakesPrecedence()
{
    sim::ScannerSim s(sim::Model::BC895);
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());

    s.setReply("SI", "SI FIXED");
    QCOMPARE(line.ask("SI"), QByteArray("SI FIXED\r"));
    QCOMPARE(line.ask("SI X"), QByteArray("OK\r"));   // exact match only

    // Any byte value passes both ways unchanged.
    const QByteArray cmd("\xfeQ");
    const QByteArray reply("R\xfe\x00\xff", 4);
    s.setReply(cmd.toStdString(), reply.toStdString());
    QCOMPARE(line.ask(cmd), reply + '\r');
    QCOMPARE(s.commands().back(), cmd.toStdString());

    // An empty fixed reply is a carriage return alone, not silence.
    s.setReply("MD", "");
    QCOMPARE(line.ask("MD"), QByteArray("\r"));

    s.clearReply("SI");
    QCOMPARE(line.ask("SI"), QByteArray("ERR\r"));
}

void TestSim::bareCarriageReturnIgnoredAndCommandsRecorded()
{
    sim::ScannerSim s(sim::Model::BC895);
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());

    // Bare CRs around the commands, and one command split across two writes.
    QVERIFY(line.send("\r\rSI\r\rM"));
    QCOMPARE(line.readLine(), QByteArray("ERR\r"));
    QVERIFY(line.send("D\r\r"));
    QCOMPARE(line.readLine(), QByteArray("MD00\r"));
    QCOMPARE(line.readFor(150), QByteArray());

    QCOMPARE(s.commands(), (std::vector<std::string> { "SI", "MD" }));
    QVERIFY(!s.waitForCommands(3, 50));
    s.clearCommands();
    QVERIFY(s.commands().empty());
}

void TestSim::silentFrom()
{
    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    sim::Faults f;
    f.silentFrom = 2;
    s.setFaults(f);

    QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));
    QVERIFY(line.send("SI\r"));
    QVERIFY(line.send("MD\r"));
    QVERIFY(s.waitForCommands(3, 2000));   // still recorded
    QCOMPARE(line.readFor(200), QByteArray());

    // The count starts again with the record.
    s.clearCommands();
    QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));
    QVERIFY(line.send("SI\r"));
    QCOMPARE(line.readFor(200), QByteArray());
}

void TestSim::replyShape_data()
{
    QTest::addColumn<bool>("noCr");
    QTest::addColumn<int>("splitGapMs");
    QTest::addColumn<QByteArray>("garbage");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray junk("\x00\xff\xfe\r\x80", 5);
    QTest::newRow("no carriage return") << true << -1 << QByteArray() << QByteArray("MD00");
    QTest::newRow("split") << false << 150 << QByteArray() << QByteArray("MD00\r");
    QTest::newRow("split, no carriage return") << true << 150 << QByteArray() << QByteArray("MD00");
    QTest::newRow("garbage") << false << -1 << junk << junk;
    QTest::newRow("garbage wins over no CR, split") << true << 150 << junk << junk;
}

void TestSim::replyShape()
{
    QFETCH(bool, noCr);
    QFETCH(int, splitGapMs);
    QFETCH(QByteArray, garbage);
    QFETCH(QByteArray, expected);

    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    sim::Faults f;
    f.noCarriageReturn = noCr;
    f.splitGapMs = splitGapMs;
    f.garbage = garbage.toStdString();
    s.setFaults(f);

    QVERIFY(line.send("MD\r"));
    int reads = 0;
    QCOMPARE(line.readBytes(expected.size(), 2000, &reads), expected);
    QCOMPARE(line.readFor(100), QByteArray());
    if (splitGapMs >= 0)
        QVERIFY2(reads >= 2, "a split reply should need two reads");
}

void TestSim::breaksTheNthReplyOfAKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("broken");   // what the second "MD" gets
    QTest::newRow("garbage") << "garbage" << QByteArray("\x13\xff#\x9c~\x01\x80\r", 8);
    QTest::newRow("cut") << "cut" << QByteArray("MD");
    QTest::newRow("run-on") << "runon" << QByteArray(600, 'Z') + '\r';
}

void TestSim::breaksTheNthReplyOfAKind()
{
    // Only the second command that begins with "MD" breaks, once; other
    // commands between are answered as ever.
    QFETCH(QString, kind);
    QFETCH(QByteArray, broken);
    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    sim::Faults f;
    QVERIFY(sim::parseBreakKind(kind.toStdString(), f.breakReply.kind));
    f.breakReply.prefix = "MD";
    f.breakReply.nth = 2;
    s.setFaults(f);

    QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));
    QCOMPARE(line.ask("SI"), kIdentity + '\r');
    QVERIFY(line.send("MD\r"));
    QCOMPARE(line.readBytes(broken.size()), broken);
    QCOMPARE(line.readFor(200), QByteArray());   // a cut reply: nothing more
    QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));
    QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));
    QCOMPARE(s.commands(), (std::vector<std::string>{"MD", "SI", "MD", "MD", "MD"}));
}

void TestSim::baudPacing()
{
    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    sim::Faults f;
    f.baud = 9600;
    s.setFaults(f);

    QElapsedTimer t;
    t.start();
    QVERIFY(line.send("MD\r"));
    QCOMPARE(line.readLine(), QByteArray("MD00\r"));
    // 3 characters in, 5 out, 10 bits each; one-sided with margin so it never flakes.
    const double ideal = (3 + 5) * 10.0 / 9600.0;
    const double took = double(t.nsecsElapsed()) / 1e9;
    QVERIFY2(took >= 0.9 * ideal, qPrintable(QString("took %1 s, wire time %2 s").arg(took).arg(ideal)));
}

void TestSim::unaskedLinesNeverLandInsideAReply()
{
    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());

    s.sendUnasked("ID 0001");
    QCOMPARE(line.readLine(), QByteArray("ID 0001\r"));
    s.sendRaw(std::string("\x00\xff", 2));
    QCOMPARE(line.readBytes(2), QByteArray("\x00\xff", 2));

    // An unasked line sent while a split reply is in its gap waits for the rest of the reply.
    sim::Faults f;
    f.splitGapMs = 200;
    s.setFaults(f);
    QVERIFY(line.send("MD\r"));
    QCOMPARE(line.readBytes(2), QByteArray("MD"));
    s.sendUnasked("X");
    QCOMPARE(line.readBytes(5), QByteArray("00\rX\r"));
    QCOMPARE(s.commands(), std::vector<std::string> { "MD" });
}

// A raw write never waits for ever on a line the program does not read: it
// takes only what fits (no wait) or gives up at its bound; behind a reply
// that holds the line likewise.
void TestSim::rawWritesHaveABound()
{
    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    // Filled until no room comes for a while: the terminal layer moves what
    // it holds on in its own time.
    const std::string block(4096, 'x');
    size_t taken = 0;
    for (int i = 0; i < 1000; ++i) {   // far more than a pseudo-terminal holds
        const size_t n = s.sendRaw(block, 300);
        taken += n;
        if (n == 0)
            break;
    }
    QVERIFY(taken > 0 && taken < 1000 * block.size());
    size_t n = s.sendRaw(block, 0);
    QVERIFY(n < block.size());
    taken += n;
    QElapsedTimer t;
    t.start();
    n = s.sendRaw(block, 100);
    QVERIFY(n < block.size());
    QVERIFY2(t.elapsed() >= 90, qPrintable(QString("gave up after %1 ms").arg(t.elapsed())));
    taken += n;
    // Read again, the line takes raw bytes again.
    QCOMPARE(line.readBytes(qsizetype(taken), 20000), QByteArray(qsizetype(taken), 'x'));
    QCOMPARE(s.sendRaw("ok", 0), size_t(2));
    QCOMPARE(line.readBytes(2), QByteArray("ok"));

    // A reply in two parts a minute apart holds the line: a raw write gives up.
    sim::Faults f;
    f.splitGapMs = 60000;
    s.setFaults(f);
    QVERIFY(line.send("MD\r"));
    QCOMPARE(line.readBytes(2), QByteArray("MD"));
    QCOMPARE(s.sendRaw("X", 100), size_t(0));
}

void TestSim::hangUpSeenByReader()
{
    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));

    s.hangUp();
    pollfd p { line.fd(), POLLIN, 0 };
    QCOMPARE(::poll(&p, 1, 1000), 1);
    bool hungUp = p.revents & (POLLHUP | POLLERR);
    if (!hungUp) {
        char c;
        const ssize_t n = ::read(line.fd(), &c, 1);
        hungUp = n == 0 || (n < 0 && errno == EIO);
    }
    QVERIFY(hungUp);

    // For good: no restart, and writing or stopping afterwards is harmless.
    s.sendUnasked("late");
    QVERIFY(!s.start());
    s.stop();
}

void TestSim::idleWhileNobodyIsConnected()
{
    sim::ScannerSim s;
    QVERIFY(s.start());
    {
        Line line(s.devicePath());
        QVERIFY(line.isOpen());
        QCOMPARE(line.ask("MD"), QByteArray("MD00\r"));
    }
    // The program has closed its end: a serving loop that spins on the master's hang-up shows here.
    const double before = cpuSeconds();
    QTest::qSleep(500);
    QVERIFY2(cpuSeconds() - before < 0.05, "the simulator is busy while nobody is connected");

    Line again(s.devicePath());
    QVERIFY(again.isOpen());
    QCOMPARE(again.ask("MD"), QByteArray("MD00\r"));
}

void TestSim::stopIsPrompt_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("garbageSize");

    QTest::newRow("long delay") << 10000 << 0 << 0;
    QTest::newRow("slow line") << 0 << 10 << 0;
    QTest::newRow("program not reading") << 0 << 0 << 1000000;
}

void TestSim::stopIsPrompt()
{
    QFETCH(int, delayMs);
    QFETCH(int, baud);
    QFETCH(int, garbageSize);

    sim::ScannerSim s;
    QVERIFY(s.start());
    Line line(s.devicePath());
    QVERIFY(line.isOpen());
    sim::Faults f;
    f.delayMs = delayMs;
    f.baud = baud;
    f.garbage = std::string(size_t(garbageSize), 'x');
    s.setFaults(f);
    QVERIFY(line.send("MD\r"));
    QVERIFY(s.waitForCommands(1, 2000));
    QTest::qSleep(100);   // let the reply get under way

    QElapsedTimer t;
    t.start();
    s.stop();
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString("stop took %1 ms").arg(t.elapsed())));
}

QTEST_GUILESS_MAIN(TestSim)
#include "test_sim.moc"
