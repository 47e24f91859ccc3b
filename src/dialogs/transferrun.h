// One run of a transfer dialog on the active console: it claims the one
// transfer that may run at a time, switches the console's polling off and
// the hourglass on, writes the progress into the console's display, and
// ends in order (pointer, polling, claim) however the run ends.
//
// The run yields to window events between its exchanges, so the console or
// the dialog may close meanwhile, and the scanner may stop answering. It
// therefore reaches both only through guarded pointers, and stops, after the
// exchange under way, at the first of: the console closed or no longer the
// active one, the dialog closed, the link lost (a reply timed out: the
// exchange has closed the port), a broken reply (see StopRule).
#pragma once

#include "linehold.h"
#include "stoprule.h"

#include <QPointer>
#include <QString>
#include <chrono>
#include <optional>

class ConsoleWindow;
class TransferFrame;

namespace MousePointer {
// The screen's pointer: the hourglass, or the normal pointer again.
void SetHourglass(bool on);
} // namespace MousePointer

class TransferRun {
public:
    // Claims the transfer for `dialog` on the active console, and the line
    // for its run; nothing is claimed (claimed() false) when no console is
    // open, another transfer runs or another run holds the line.
    explicit TransferRun(TransferFrame* dialog);
    // The same for a given console, which must be the active one (the
    // exchanges go through the active console's port).
    TransferRun(TransferFrame* dialog, ConsoleWindow* console);
    ~TransferRun();
    TransferRun(const TransferRun&) = delete;
    TransferRun& operator=(const TransferRun&) = delete;

    bool claimed() const { return claimed_; }
    // The run may go on.
    bool ok() const;
    // The link stands: the console is open, still the active one, and its
    // port open (a timed-out exchange closes it).
    bool linkUp() const;
    // The run stopped before its end: a broken reply, or the port closed (a
    // reply timed out, or it was closed before the run began). Not when the
    // user closed the window or the console went away.
    bool stoppedEarly() const { return rule_.stoppedEarly(); }
    // The rule the run's exchanges keep, for a window that works within the run.
    StopRule& rule() { return rule_; }
    // The console while it is open (null once it has closed).
    ConsoleWindow* console() const;

    // Hourglass, polling off, `progress` in the console's frequency display.
    // A port closed already stops the run before its first exchange.
    void begin(const QString& progress);
    // The channel under way in the console's channel display.
    void showChannel(int channel);
    // Lets pending window events run once; false when the run must stop.
    bool yield();
    // Lets window events run for `span` by the monotonic clock, sleeping
    // between them; ends early, false, once the run must stop.
    bool wait(std::chrono::milliseconds span);
    // One exchange of the run's work at `where`, while the run may go on;
    // "" (and nothing sent) after it stopped. A broken reply stops it.
    QString send(const QString& command, const QString& where, const StopRule::Readable& readable = {});
    // One exchange of the closing sequence that puts the scanner back as the
    // run found it: also after the user asked the run to stop or a broken
    // reply stopped it, while the link stands.
    QString sendClosing(const QString& command, const QString& where, const StopRule::Readable& readable = {});
    void sendAll(const QStringList& commands, const QString& where);
    // When the run stopped early (or its closing broke), says so once in a
    // message box, after the exchange's own message when a reply timed out:
    // what stopped, where, `rest` (what it kept or left), and what to do:
    // run it again with the dialog's button. A window that would keep the
    // user from the console's Connect stops blocking it and makes way for it.
    void tellIfStopped(const QString& title, const QString& what, const QString& rest);
    // Entry `bank` of the dialog's bank list is ticked.
    bool bankTicked(int bank) const;
    // The channels of the ticked banks, 30 a bank.
    int tickedChannels() const;
    // Normal pointer, the progress taken off the console's display, the
    // console's polling on again (while it is open, and not after a timeout
    // closed its port during the run: it then waits for Connect), the claim
    // given back. Runs at the latest when the run is destroyed.
    void finish();

private:
    bool consoleOpen() const;

    QPointer<TransferFrame> dialog_;
    QPointer<ConsoleWindow> console_;
    StopRule rule_;
    bool claimed_ = false;
    bool finished_ = false;
    PollingAfterStop polling_;
    std::optional<LineHold> hold_;
    QString progress_;       // the word the run put into the frequency display
    QString channelShown_;   // the channel it put into the channel display
};
