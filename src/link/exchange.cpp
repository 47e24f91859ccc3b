// The command exchange: one command line out, one reply line back, on the
// active console's port (or the start-up window's, for the probe).
#include "module1.h"

#include "consolewindow.h"
#include "prompt.h"
#include "serialport.h"

#include <algorithm>
#include <chrono>

namespace Module1 {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kReplyPolls = 72500;    // first character of a reply; reads of its rest
constexpr long kPendingPolls = 2000;   // a line the scanner sent unasked
constexpr qsizetype kReadBound = 64 * 1024;
// One poll of the input count. The limits are counts of polls; paced at this
// period, 72,500 polls take about a second, 2,000 about 30 ms.
constexpr std::chrono::nanoseconds kPoll{1000000000LL / 72500};

const QString kCR = QStringLiteral("\r");

// Counts polls the way the exchange's limits are stated. A poll that finds
// nothing lasts one period; rather than sleep period by period, the wait
// sleeps in the kernel until input arrives or the whole budget has passed,
// and counts the polls that the elapsed time stands for. A character that
// arrives is therefore read at once, and waiting costs no processor time.
class PollCount {
public:
    PollCount(long limit, long start) : limit_(limit), count_(start),
        origin_(Clock::now() - kPoll * start) {}

    long value() const { return count_; }
    bool exceeded() const { return count_ > limit_; }

    // Counts one poll (at least one period of time).
    void count() { count_ = std::max(count_ + 1, static_cast<long>((Clock::now() - origin_) / kPoll)); }

    // Sleeps until input may be waiting or the budget is spent.
    void wait(MSComm& port) const
    {
        port.waitForInput(std::chrono::duration_cast<std::chrono::nanoseconds>(
            origin_ + kPoll * (limit_ + 1) - Clock::now()));
    }

private:
    long limit_;
    long count_;
    Clock::time_point origin_;
};

} // namespace

bool AwaitInput(MSComm& port, int need, long limit)
{
    PollCount polls(limit, 0);
    while (port.InBufferCount() < need) {
        polls.count();
        if (polls.exceeded())
            return false;
        polls.wait(port);
    }
    return true;
}

namespace {

// The rest of a reply of SendCommand: reads until the text ends in a
// carriage return, at most 72,500 reads.
QString readBounded(MSComm& port)
{
    QString reply;
    PollCount reads(kReplyPolls, 1);
    while (!reply.endsWith(kCR) && !reads.exceeded()) {
        const QString got = port.Input();
        reply += got;
        reads.count();
        if (got.isEmpty() && !reply.endsWith(kCR) && !reads.exceeded())
            reads.wait(port);
    }
    return reply;
}

// The reads that end only at their terminator: bounded at 64 KiB and at a
// silence of 72,500 polls, either of which gives the empty text.
QString readUntil(MSComm& port, const QString& terminator)
{
    QString reply;
    PollCount silence(kReplyPolls, 0);
    while (!reply.endsWith(terminator)) {
        const QString got = port.Input();
        if (!got.isEmpty()) {
            reply += got;
            if (reply.size() > kReadBound)
                return QString();
            silence = PollCount(kReplyPolls, 0);
            continue;
        }
        silence.count();
        if (silence.exceeded())
            return QString();
        silence.wait(port);
    }
    return reply;
}

QString withoutLast(QString s)
{
    s.chop(1);
    return s;
}

// The scanner did not answer: tell the user, then stop that console's
// polling and close its port, so later exchanges return at once.
void reportTimeout(ConsoleWindow* console)
{
    QPointer<ConsoleWindow> guard(console);
    console->timeoutMessageOpen = true;
    Prompt::MsgBox(QStringLiteral("Your scanner is not responding. Please check your connections and "
                                  "verify that you have selected the correct COM port, and that the "
                                  "scanner is in Remote mode."),
                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Scanner Not Responding"));
    if (!guard)
        return;
    console->timeoutMessageOpen = false;
    console->Scantimer.stop();
    console->MSComm1.setPortOpen(false);
}

// Sends a command on the active console's port and waits for the first
// `need` characters of the reply. Returns that port, or null when there is
// nothing to read: no console, an exchange may not start (its timeout
// message is open), the port is closed, or the scanner did not answer
// (reported, and the console's polling stopped).
MSComm* beginExchange(const QString& command, int need)
{
    ConsoleWindow* console = ActiveConsole();
    if (!console || console->timeoutMessageOpen)
        return nullptr;
    MSComm& port = console->MSComm1;
    port.setInBufferCount(0);
    if (!port.PortOpen())
        return nullptr;
    port.Output(command + kCR);
    if (!AwaitInput(port, need, kReplyPolls)) {
        reportTimeout(console);
        return nullptr;
    }
    return &port;
}

QString readListDump(const QString& command)
{
    MSComm* port = beginExchange(command, 4);
    if (!port)
        return QString();
    const QString dump = readUntil(*port, QStringLiteral("ND\r"));
    return dump.isEmpty() ? dump : withoutLast(dump);
}

} // namespace

QString SendCommand(const QString& command)
{
    MSComm* port = beginExchange(command, 1);
    return port ? withoutLast(readBounded(*port)) : QString();
}

QString ProbeCommand(MSComm& port, const QString& command)
{
    if (!port.PortOpen())
        return QString();
    port.setInBufferCount(0);
    port.Output(command + kCR);
    if (!AwaitInput(port, 1, kReplyPolls)) {
        port.setPortOpen(false);
        return QString();
    }
    const QString reply = readUntil(port, kCR);
    return reply.isEmpty() ? reply : withoutLast(reply);
}

QString ReadSearchSkipList()
{
    return readListDump(QStringLiteral("SS"));
}

QString ReadIdLockoutList()
{
    return readListDump(QStringLiteral("IL"));
}

QString ReadPendingReply()
{
    ConsoleWindow* console = ActiveConsole();
    if (!console || console->timeoutMessageOpen)
        return QString();
    MSComm& port = console->MSComm1;
    if (!port.PortOpen() || !AwaitInput(port, 1, kPendingPolls))
        return QString();
    const QString line = readUntil(port, kCR);
    return line.isEmpty() ? line : withoutLast(line);
}

} // namespace Module1
