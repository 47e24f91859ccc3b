// The command exchange: one command line out, one reply line back, on the
// active console's port (or the start-up window's, for the probe).
#include "module1.h"

#include "consolewindow.h"
#include "prompt.h"
#include "serialport.h"

#include <QPointer>
#include <algorithm>
#include <chrono>

namespace Module1 {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr long kReplyPolls = 72500;    // first character of a reply; reads of its rest
constexpr long kPendingPolls = 2000;   // a line the scanner sent unasked
// One poll of the input count. The limits are counts of polls; paced at this
// period, 72,500 polls take about a second, 2,000 about 30 ms.
constexpr std::chrono::nanoseconds kPoll{1000000000LL / 72500};
// The longest a wait for input sleeps before it looks again (and is counted).
constexpr auto kSlice = 2ms;
// A reply that has begun and then gets no character for this long has
// stopped. USB serial adapters deliver in bursts 16 ms or more apart.
constexpr auto kStall = 150ms;
// Far past the longest reply line of either scanner.
constexpr qsizetype kLongestLine = 256;
// Past the longest reply line of either scanner: a line this long is running
// on, and what follows of it is waited for a batch of characters at a time
// rather than character by character.
constexpr qsizetype kRunningOn = 64;
constexpr int kRunOnBatch = 32;   // characters
constexpr auto kLongestBatch = 50ms;
// A whole list dump.
constexpr qsizetype kLongestDump = 64 * 1024;
// How long a tick's exchanges may hold window events off.
constexpr auto kTickHold = 1500ms;
// The least time a scanner that answers bare carriage returns is given for
// those replies, counted from the end of the reply to the command.
constexpr auto kOwedWait = 150ms;

const QString kCR = QStringLiteral("\r");

// The time the exchange's limits are counted in: the time its waits on the
// line took. It runs only while the exchange waits, and each wait, a slice
// of a few milliseconds at most, counts for no more than it asked for. The
// limits are counts of polls, and on a busy machine a loop of polls takes
// longer, as each poll waits for the processor: so do the limits here, since
// a thread that wakes late counts only the time it meant to sleep. A busy
// machine is thus not taken for a silent scanner (nor a tick for one that
// holds window events off); on an idle one the limits take the times their
// constants give.
class LineClock {
public:
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<LineClock, duration>;
    static constexpr bool is_steady = true;

    static time_point now() { return time_point(waited_); }

    // Waits for input, one slice of `d` at most.
    static void waitForInput(MSComm& port, duration d)
    {
        const duration asked = std::clamp<duration>(d, duration::zero(), kSlice);
        const Clock::time_point from = Clock::now();
        port.waitForInput(asked);
        waited_ += std::min<duration>(Clock::now() - from, asked);
    }
    // Sleeps at the line's pace (through a reply that cannot have ended yet).
    static void pause(MSComm& port, duration d)
    {
        const Clock::time_point from = Clock::now();
        port.pause(d);
        if (d > duration::zero())
            waited_ += std::min<duration>(Clock::now() - from, d);
    }

private:
    static inline duration waited_{};
};

LineClock::time_point lastYield = LineClock::now();

// Counts polls the way the exchange's limits are stated. A poll that finds
// nothing lasts one period; rather than sleep period by period, the wait
// sleeps in the kernel until input arrives or a slice has passed, and counts
// the polls that the time waited stands for. A character that arrives is
// therefore read at once, and waiting costs next to no processor time.
class PollCount {
public:
    PollCount(long limit, long start) : limit_(limit), count_(start),
        origin_(LineClock::now() - kPoll * start) {}

    bool exceeded() const { return count_ > limit_; }
    LineClock::time_point end() const { return origin_ + kPoll * (limit_ + 1); }

    // Counts one poll (at least one period of time).
    void count()
    {
        count_ = std::max(count_ + 1, static_cast<long>((LineClock::now() - origin_) / kPoll));
    }

private:
    long limit_;
    long count_;
    LineClock::time_point origin_;
};

enum class Start { Arrived, NoReply, Held, LineDown };

// Waits until `need` characters wait: no reply once more than `limit` polls
// found fewer, counted from `since`; held when `holdUntil` comes first.
Start awaitStart(MSComm& port, int need, long limit, LineClock::time_point holdUntil,
                 LineClock::time_point since = LineClock::now())
{
    PollCount polls(limit, static_cast<long>((LineClock::now() - since) / kPoll));
    bool lastLook = false;
    while (port.InBufferCount() < need) {
        if (port.LineDown())
            return Start::LineDown;
        if (lastLook)
            return polls.exceeded() ? Start::NoReply : Start::Held;
        polls.count();
        const LineClock::time_point now = LineClock::now();
        if (polls.exceeded() || now >= holdUntil) {
            // Time is up, but the thread may have been held up elsewhere
            // while the characters came: one last look at the line first.
            lastLook = true;
            port.waitForInput(Clock::duration::zero());
            continue;
        }
        LineClock::waitForInput(port, std::min(polls.end(), holdUntil) - now);
    }
    return Start::Arrived;
}

enum class End { Complete, Failed, LineDown };

struct Bounds {
    LineClock::time_point readUntil = LineClock::time_point::max();   // the whole rest of the reply
    LineClock::time_point holdUntil = LineClock::time_point::max();   // the tick's hold on window events
    qsizetype longest = kLongestLine;                           // the whole text
    // The length of the shortest reply the line has given to this kind of
    // command, carriage return included: its end is not expected sooner.
    int shortest = 0;
};

// How much before a character is due a sleep ends, so that the wait for
// input catches the character as it arrives.
std::chrono::nanoseconds earlyBy(const MSComm& port)
{
    return std::min<std::chrono::nanoseconds>(port.characterTime() / 8, 200us);
}

// Reads until the text ends in `terminator`. Fails when no character comes
// for kStall, when a line runs past kLongestLine or the text past its
// bound, or when a deadline passes. A slow line is read in few wake-ups:
// as much of the reply as the shortest of its kind is slept through in one
// piece; from there on the line is watched, so the reader wakes with each
// further character and returns as soon as the terminator is in.
End readUntil(MSComm& port, const QString& terminator, const Bounds& b, QString& text)
{
    qsizetype lineLength = 0;
    LineClock::time_point lastCharacter = LineClock::now();
    Clock::time_point shortestEnd{};   // at the line's pace
    bool predicted = false;
    bool lastLook = false;
    for (;;) {
        const QString got = port.InputLine(kLongestLine + 1 - lineLength);
        if (!got.isEmpty()) {
            lastLook = false;
            lastCharacter = LineClock::now();
            const Clock::time_point arrived = Clock::now();
            text += got;
            if (got.endsWith(kCR)) {
                lineLength = 0;
                if (text.endsWith(terminator))
                    return End::Complete;
            } else {
                lineLength += got.size();
            }
            if (lineLength > kLongestLine || text.size() > b.longest)
                return End::Failed;
            if (!predicted && b.shortest > text.size() + 1) {
                // Wakes just before the shortest reply's last character is
                // due (the first one was read a little after it came); the
                // wait for input then catches it as it arrives. With one
                // character to come, that wait alone does.
                predicted = true;
                shortestEnd = arrived + port.characterTime() * (b.shortest - text.size()) - earlyBy(port);
            }
            continue;
        }
        if (port.LineDown())
            return End::LineDown;
        const LineClock::time_point now = LineClock::now();
        const LineClock::time_point deadline = std::min({lastCharacter + kStall, b.readUntil, b.holdUntil});
        if (now >= deadline) {
            if (lastLook)
                return End::Failed;
            // As when a reply is awaited: what came while the thread was held up counts.
            lastLook = true;
            port.waitForInput(Clock::duration::zero());
            continue;
        }
        const Clock::time_point realNow = Clock::now();
        if (shortestEnd > realNow) {
            LineClock::pause(port, std::min<LineClock::duration>(shortestEnd - realNow, deadline - now));
            shortestEnd = {};
            continue;
        }
        if (lineLength > kRunningOn) {
            const auto batch = std::min<Clock::duration>(port.characterTime() * kRunOnBatch, kLongestBatch);
            LineClock::pause(port, std::min<LineClock::duration>(batch, deadline - now));
            continue;
        }
        LineClock::waitForInput(port, deadline - now);
    }
}

QString withoutLast(QString s)
{
    s.chop(1);
    return s;
}

// The scanner did not answer, or the device went away: tell the user, then
// stop that console's polling and close its port, so later exchanges return
// at once.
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

// The tick's own steps are running on this console, not a procedure that
// runs during one of its yields.
bool inTick(const ConsoleWindow& console)
{
    return TickInProgress() == &console;
}

LineClock::time_point holdDeadline(const ConsoleWindow& console)
{
    return inTick(console) ? lastYield + kTickHold : LineClock::time_point::max();
}

// One exchange on the active console: whether it may go ahead at all, and
// the record of how it ended.
class Exchange {
public:
    Exchange() : console_(ActiveConsole()) {}

    // The console's port when the exchange may go ahead: there is a console,
    // its timeout message is not open, and the running tick has not failed
    // or held window events off too long already. An exchange refused so
    // got no reply: it counts as failed, as one the hold cuts short does.
    MSComm* port()
    {
        if (!console_)
            return nullptr;
        if (console_->timeoutMessageOpen
            || (inTick(*console_) && (console_->link.tickFailed || LineClock::now() >= holdDeadline(*console_)))) {
            failed();
            return nullptr;
        }
        return &console_->MSComm1;
    }
    ConsoleWindow& console() { return *console_; }
    LinkState* linkState() { return console_ ? &console_->link : nullptr; }
    LineClock::time_point holdUntil() const { return holdDeadline(*console_); }

    QString failed()
    {
        if (console_) {
            console_->link.lastFailed = true;
            if (inTick(*console_))
                console_->link.tickFailed = true;
        }
        return QString();
    }
    QString succeeded(const QString& reply)
    {
        if (console_)
            console_->link.lastFailed = false;
        return reply;
    }
    // Reported like a scanner that does not answer.
    QString lost()
    {
        if (console_)
            reportTimeout(console_);
        return failed();
    }
    // The result of a read that ended so: the text without its last
    // character (the carriage return) when complete.
    QString ended(End end, const QString& text)
    {
        switch (end) {
        case End::Complete:
            return succeeded(withoutLast(text));
        case End::LineDown:
            return lost();
        case End::Failed:
            break;
        }
        return failed();
    }

private:
    QPointer<ConsoleWindow> console_;
};

// Takes the replies a scanner may still send to the extra lines of the last
// command (a panel key's second carriage return), so that every later reply
// stays with its own command. The scanner answers its lines in order: such a
// reply comes before that of any later command. Once the scanner has answered
// one, each is therefore waited for as long as any reply, and one that comes
// late is never taken for the next command's; a scanner not seen answering
// them costs a short wait only when the next exchange follows at once.
// False when the tick's hold on window events ran out first: the exchange
// then sends nothing, and the next one waits for what is still owed.
bool settleOwedReplies(MSComm& port, LinkState& link, LineClock::time_point holdUntil)
{
    while (link.owedLines > 0 && !port.LineDown()) {
        // The short wait runs from the reply to the key, by the clock: the
        // scanner answers the extra line, if at all, right behind that reply.
        const LineClock::time_point until = link.answersExtraLines
            ? LineClock::time_point::max()
            : LineClock::now() + std::max<Clock::duration>(link.owedUntil - Clock::now(), Clock::duration::zero());
        const Start s = awaitStart(port, 1, kReplyPolls, std::min(until, holdUntil));
        if (s == Start::Held && holdUntil <= until)
            return false;
        if (s != Start::Arrived) {
            // Not even within the wait for any reply: it does not answer them (any more).
            if (s == Start::NoReply)
                link.answersExtraLines = false;
            break;
        }
        QString line;
        Bounds b;
        b.holdUntil = holdUntil;
        if (readUntil(port, kCR, b, line) != End::Complete)
            break;
        link.answersExtraLines = true;
        --link.owedLines;
    }
    link.owedLines = 0;
    return true;
}

// Sends a command and waits for the first `need` characters of its reply.
// Null when there is nothing to read; the exchange has then been recorded.
// A reply of `shortest` characters (0: not known) is slept through in one
// piece, up to just before its last character: no reply can come before the
// command is out, the reply comes at the line's pace, and none of its kind
// has ended sooner.
MSComm* beginExchange(Exchange& ex, const QString& command, int need, int shortest = 0)
{
    MSComm* port = ex.port();
    if (!port)
        return nullptr;
    if (port->PortOpen() && !settleOwedReplies(*port, ex.console().link, ex.holdUntil())) {
        ex.failed();
        return nullptr;
    }
    port->setInBufferCount(0);
    if (!port->PortOpen()) {
        ex.failed();
        return nullptr;
    }
    port->Output(command + kCR);
    const LineClock::time_point sent = LineClock::now();
    if (shortest > 0) {
        const LineClock::duration quiet = port->characterTime() * (command.size() + 1 + shortest) - earlyBy(*port);
        LineClock::pause(*port, std::min(quiet, ex.holdUntil() - sent));
    }
    switch (awaitStart(*port, need, kReplyPolls, ex.holdUntil(), sent)) {
    case Start::Arrived:
        return port;
    case Start::NoReply:
    case Start::LineDown:
        ex.lost();
        return nullptr;
    case Start::Held:
        break;
    }
    ex.failed();
    return nullptr;
}

// The commands of one kind differ in their numbers only ("PM001" to
// "PM300"), and so do their replies: their lengths are kept together.
QString commandKind(const QString& command)
{
    QString kind = command;
    for (QChar& c : kind)
        if (c.isDigit())
            c = QLatin1Char('0');
    return kind;
}

void noteLength(int& shortest, int length)
{
    if (shortest == 0 || length < shortest)
        shortest = length;
}

void noteReplyLength(LinkState& link, const QString& kind, int length)
{
    auto it = link.shortestReply.find(kind);
    if (it == link.shortestReply.end()) {
        // A long session with commands of many kinds: a handful is enough.
        if (link.shortestReply.size() >= 256)
            link.shortestReply.clear();
        it = link.shortestReply.insert(kind, 0);
    }
    noteLength(*it, length);
}

int shortestReplyLength(const LinkState& link, const QString& kind)
{
    return link.shortestReply.value(kind);
}

QString readListDump(const QString& command)
{
    Exchange ex;
    MSComm* port = beginExchange(ex, command, 4);
    if (!port)
        return QString();
    QString dump;
    Bounds b;
    b.holdUntil = ex.holdUntil();
    b.longest = kLongestDump;
    return ex.ended(readUntil(*port, QStringLiteral("ND\r"), b, dump), dump);
}

} // namespace

void NoteYield()
{
    lastYield = LineClock::now();
}

bool AwaitInput(MSComm& port, int need, long limit)
{
    return awaitStart(port, need, limit, LineClock::time_point::max()) == Start::Arrived;
}

bool LastExchangeFailed()
{
    const ConsoleWindow* console = ActiveConsole();
    return !console || console->link.lastFailed;
}

QString SendCommand(const QString& command)
{
    Exchange ex;
    const Clock::time_point sentAt = Clock::now();
    const QString kind = commandKind(command);
    LinkState* const state = ex.linkState();
    const int shortest = state ? shortestReplyLength(*state, kind) : 0;
    // Now and then a reply is waited for as it comes, to see the line still
    // keeps its rate.
    const bool sleepThrough = shortest > 0 && state->paced && ++state->sleptThrough % 16 != 0;
    MSComm* port = beginExchange(ex, command, 1, sleepThrough ? shortest : 0);
    if (!port)
        return QString();
    LinkState& link = *state;   // a port comes only with a console
    QString reply;
    Bounds b;
    b.readUntil = LineClock::now() + kPoll * kReplyPolls;   // the reads of the rest: about a second
    b.holdUntil = ex.holdUntil();
    b.shortest = shortest;
    const End end = readUntil(*port, kCR, b, reply);
    if (end == End::Complete) {
        noteReplyLength(link, kind, int(reply.size()));
        // A reply of several characters that came whole sooner than the line
        // carries them came over a line that does not keep its rate (a
        // pseudo-terminal): replies are not slept through there. A lone
        // carriage return tells nothing: a scanner may be sending them
        // regardless.
        if (!sleepThrough && reply.size() >= 2)
            link.paced = Clock::now() - sentAt >= port->characterTime() * reply.size();
        // Each extra line of the command (a text that already ends in a
        // carriage return sends two) may bring a reply of its own.
        link.owedLines = int(command.count(QLatin1Char('\r')));
        if (link.owedLines > 0) {
            const Clock::time_point now = Clock::now();
            link.owedUntil = now + std::max<Clock::duration>(kOwedWait, 2 * (now - sentAt));
        }
    }
    return ex.ended(end, reply);
}

QString ProbeCommand(MSComm& port, const QString& command)
{
    if (!port.PortOpen())
        return QString();
    port.setInBufferCount(0);
    port.Output(command + kCR);
    if (awaitStart(port, 1, kReplyPolls, LineClock::time_point::max()) != Start::Arrived) {
        port.setPortOpen(false);
        return QString();
    }
    QString reply;
    switch (readUntil(port, kCR, Bounds{}, reply)) {
    case End::Complete:
        return withoutLast(reply);
    case End::LineDown:
        port.setPortOpen(false);
        break;
    case End::Failed:
        break;
    }
    return QString();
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
    Exchange ex;
    MSComm* port = ex.port();
    if (!port)
        return QString();
    if (!port->PortOpen())
        return ex.failed();
    if (!settleOwedReplies(*port, ex.console().link, ex.holdUntil()))
        return ex.failed();
    switch (awaitStart(*port, 1, kPendingPolls, ex.holdUntil())) {
    case Start::Arrived:
        break;
    case Start::NoReply:
        // Nothing pending is no failure: the scanner owes no line.
        return ex.succeeded(QString());
    case Start::Held:
    case Start::LineDown:
        // A line that went away is reported by the next command.
        return ex.failed();
    }
    QString line;
    Bounds b;
    b.holdUntil = ex.holdUntil();
    LinkState& link = ex.console().link;
    b.shortest = link.shortestPending;
    if (readUntil(*port, kCR, b, line) != End::Complete)
        return ex.failed();
    noteLength(link.shortestPending, int(line.size()));
    return ex.succeeded(withoutLast(line));
}

} // namespace Module1
