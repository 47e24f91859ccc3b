// What every operation of several exchanges does when the line goes wrong
// under it (the transfers, the trunk loops, the skip memory list, the fleet
// map, the bank cycling):
//
// - a broken reply stops it after the exchange under way, and nothing more
//   of its own work is sent. A reply is broken when the exchange got no
//   whole reply (none in time, cut off, run on), when it holds line noise,
//   or when it is not what the operation reads there;
// - its closing sequence, which puts the scanner back as the operation
//   found it, still runs while the port is open, up to the closing's own
//   first broken reply;
// - the user is told once what stopped and where. After a timeout (the
//   exchange has said that the scanner does not answer and closed the port)
//   only an operation that asks for it says more: where it stopped and what
//   it left, so that the user knows what to run again.
//
// Each operation names the place of each exchange ("channel 150", "ID B0 of
// bank 2") and chooses where the message goes: a message box over its own
// window, a line in it, or the console's status line.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class ConsoleWindow;

class StopRule {
public:
    // Whether a reply is what the operation reads there.
    using Readable = std::function<bool(const QString& reply)>;

    // The operation runs on `console`, which must be the active one: the
    // exchanges go through the active console's port.
    explicit StopRule(ConsoleWindow* console);

    // One exchange of the operation's own work at `where`; "" and nothing
    // sent once the operation has stopped or the link is down.
    QString send(const QString& command, const QString& where, const Readable& readable = {});
    // Judges a reply that an exchange of the operation got by other means
    // (a list dump): false, and the operation stopped, when it is broken.
    bool take(const QString& reply, const QString& where, const Readable& readable = {});

    // Stops the operation at `where` for a broken reply it found out about
    // by other means (a polling tick's failed exchange).
    void stop(const QString& where);
    // An exchange of its own that it made by other means (one that settles
    // what an earlier run left owed) broke or timed out at `where`.
    void failed(const QString& where);

    // A broken reply stopped the operation, or the link was down.
    bool stopped() const { return stopped_; }
    // A broken reply stopped it while the port stayed open: the user is owed
    // word of it (a timeout has closed the port and said so itself).
    bool broke() const { return stopped_ && !lost_; }
    // The port closed under it (a reply timed out, or the line went away)
    // while its console stayed open and the active one.
    bool cutOff() const { return stopped_ && cutOff_; }
    // The operation stopped early for a broken reply or a closed port, not
    // because its console went away.
    bool stoppedEarly() const { return broke() || cutOff(); }
    // The port closed under the operation (its work, or its closing, timed
    // out): the user must press Connect before anything else goes out.
    bool needsConnect() const { return cutOff() || closingLost_; }

    // The operation also says where it stopped after a timeout, behind the
    // exchange's own message (a transfer, which leaves part of its work done).
    void tellAfterTimeout() { afterTimeout_ = true; }
    // The operation runs again by itself after a stop (a loop of the polling
    // tick, the next step of a bank cycle): its message, made for the one
    // line of the status line, says in few words what happened and leaves
    // out the closing that broke after it, which the next run puts right or
    // the operation tells itself.
    void goesOnAfterStop() { goesOn_ = true; }
    // What pressing Connect does besides bringing the line back ("Kelmora
    // then gives the scanner back ..."): the advice says it beside Connect.
    void connectAlso(const QString& words) { connectAlso_ = words; }

    // One exchange of the closing sequence: sent while the port is open,
    // also after a stop, until one of the closing's own replies breaks (or
    // is not what `readable` takes) or times out.
    QString close(const QString& command, const QString& where, const Readable& readable = {});
    // What a broken reply of the closing left undone has been put right
    // since, while the line stood: the closing counts as whole.
    void closingMended() { closingBroke_ = closingRefused_ = false; }
    // A closing that the operation sends by itself (one that goes on after
    // a broken reply of its own) lost the link at `where`.
    void closingTimedOut(const QString& where);
    // One of the closing's own replies broke or timed out.
    bool closingFailed() const { return closingBroke_ || closingLost_; }

    // The console is open, still the active one, and its port open.
    bool linkUp() const;
    static bool LinkUp(const ConsoleWindow* console);

    // "The scanner's reply for <where> could not be read, so <what> stopped
    // there." (after a timeout: "The scanner gave no reply for <where> ...";
    // on a port closed before its first exchange: "... <what> could not
    // start."; for an operation that goes on: "Unreadable reply for <where>
    // in <what>.", after a timeout "No reply for <where> in <what>.") and
    // `rest`; for a closing that broke or timed out after the work was done,
    // that the scanner may not be set back.
    QString message(const QString& what, const QString& rest) const;
    // What the user can do about the stop: check the cable, after a timeout
    // also Connect on the console's Options tab, then `again` ("click
    // Download Now to run the download again").
    QString advice(const QString& again) const;
    // `count` with its noun: "1 channel", "2 channels".
    static QString Count(int count, const QString& one, const QString& many);
    // Items as a sentence lists them: "a", "a and b", "a, b and c".
    static QString Listed(const QStringList& items);

    // The message, once, in a box with `title`, while it is owed, and after
    // `rest` the advice on what to do (`again`: "run the download again").
    void tellInBox(const QString& title, const QString& what, const QString& rest, const QString& again);
    // The message, once, on the console's status line with the time.
    void tellOnStatusLine(const QString& what, const QString& rest);
    // The message, once, to `show`; false when none is owed.
    bool tell(const QString& what, const QString& rest, const std::function<void(const QString&)>& show);

    // A reply holding characters that no reply of either scanner holds:
    // control characters and bytes beyond ASCII, but the BC245XLT's U+00FE.
    static bool Noisy(const QString& reply);
    // The last exchange got no whole reply, or `reply` holds line noise or
    // is not what `readable` takes.
    static bool BrokenReply(const QString& reply, const Readable& readable = {});

private:
    bool owesMessage() const;
    // Stopped because the link is down, at `where`.
    void lose(const QString& where);
    // The port closed under the operation: its console is still open and the
    // active one.
    bool portClosedUnder() const;

    QPointer<ConsoleWindow> console_;
    bool stopped_ = false;
    bool lost_ = false;           // stopped because the link went down
    bool cutOff_ = false;         // ... with its console still there: the port closed
    bool exchanged_ = false;      // an exchange of its own was made
    bool afterTimeout_ = false;
    bool goesOn_ = false;
    bool closingBroke_ = false;
    bool closingLost_ = false;    // a reply of the closing timed out
    bool closingRefused_ = false; // ... came whole, but is not what the closing takes (a refusal)
    bool told_ = false;
    QString where_;
    QString closingWhere_;
    QString connectAlso_;
};

// Whether an operation that switched its console's polling off switches it
// on again at its end: yes while the link stands; no when the port closed
// during the operation (a reply timed out: the exchange said so and stopped
// the polling, and the console waits for Connect); as the operation found it
// when the port was closed all along.
class PollingAfterStop {
public:
    // Notes the console's state as the operation begins.
    explicit PollingAfterStop(const ConsoleWindow* console);
    bool resume(const ConsoleWindow* console) const;

private:
    bool portOpen_ = false;
    bool polling_ = false;
};
