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
// - the user is told once what stopped and where, unless a timeout has
//   told them already (the exchange then closed the port).
//
// Each operation names the place of each exchange ("channel 150", "ID B0 of
// bank 2") and chooses where the message goes: a message box over its own
// window, a line in it, or the console's status line.
#pragma once

#include <QPointer>
#include <QString>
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

    // A broken reply stopped the operation, or the link was down.
    bool stopped() const { return stopped_; }
    // A broken reply stopped it while the port stayed open: the user is owed
    // word of it (a timeout has closed the port and said so itself).
    bool broke() const { return stopped_ && !lost_; }

    // One exchange of the closing sequence: sent while the port is open,
    // also after a stop, until one of the closing's own replies breaks.
    QString close(const QString& command, const QString& where);

    // The console is open, still the active one, and its port open.
    bool linkUp() const;
    static bool LinkUp(const ConsoleWindow* console);

    // "The scanner's reply for <where> could not be read, so <what> stopped
    // there." and `rest`; for a closing that broke after the work was done,
    // that the scanner may not be set back.
    QString message(const QString& what, const QString& rest) const;
    // The message, once, in a box with `title`, while it is owed.
    void tellInBox(const QString& title, const QString& what, const QString& rest);
    // The message, once, on the console's status line with the time.
    void tellOnStatusLine(const QString& what, const QString& rest);
    // The message, once, to `show`; false when none is owed.
    bool tell(const QString& what, const QString& rest, const std::function<void(const QString&)>& show);

    // A reply holding characters that no reply of either scanner holds:
    // control characters and bytes beyond ASCII, but the BC245XLT's U+00FE.
    static bool Noisy(const QString& reply);

private:
    bool owesMessage() const;
    bool brokenReply(const QString& reply, const Readable& readable) const;

    QPointer<ConsoleWindow> console_;
    bool stopped_ = false;
    bool lost_ = false;           // stopped because the link went down
    bool closingBroke_ = false;
    bool told_ = false;
    QString where_;
    QString closingWhere_;
};
