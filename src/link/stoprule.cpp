/*
 * Tracks how one operation of several exchanges on the active console ends. send and take judge
 * each reply and stop the work at the first broken one. close runs the closing sequence while the
 * port stays open. tell and its box and status-line forms report the outcome at most once.
 * owesMessage, message and advice read two sets of flags: one for the work and one for the
 * closing. PollingAfterStop notes the port and polling state as an operation begins.
 */
#include "stoprule.h"

#include "consolewindow.h"
#include "module1.h"
#include "prompt.h"
#include "textrules.h"

#include <QStatusBar>

StopRule::StopRule(ConsoleWindow* console) : console_(console) {}

bool StopRule::LinkUp(const ConsoleWindow* console)
{
    return console && !console->isUnloaded() && Module1::ActiveConsole() == console && console->MSComm1.PortOpen();
}

bool StopRule::linkUp() const
{
    return LinkUp(console_.data());
}

// A tab or any byte above tilde makes a reply noisy; U+00FE alone does not.
bool StopRule::Noisy(const QString& reply)
{
    for (QChar c : reply) {
        const char16_t u = c.unicode();
        if ((u < 0x20 || u > 0x7e) && u != 0x00fe)
            return true;
    }
    return false;
}

bool StopRule::BrokenReply(const QString& reply, const Readable& readable)
{
    // Checked in order: a failed last exchange, then noise, then the operation's own test. An
    // empty Readable skips the last check.
    return Module1::LastExchangeFailed() || Noisy(reply) || (readable && !readable(reply));
}

bool StopRule::portClosedUnder() const
{
    // Unlike a failed LinkUp, this is true only while the console itself is still open and active,
    // so it was the port alone that closed.
    return console_ && !console_->isUnloaded() && Module1::ActiveConsole() == console_
        && !console_->MSComm1.PortOpen();
}

void StopRule::lose(const QString& where)
{
    // lost_ marks a link-down stop, which broke() excludes. cutOff_ decides whether the port or
    // the console went.
    stopped_ = lost_ = true;
    where_ = where;
    // A console that closed or handed over is no news to the user; a port
    // that closed under the operation is.
    cutOff_ = portClosedUnder();
}

bool StopRule::take(const QString& reply, const QString& where, const Readable& readable)
{
    if (stopped_)
        return false;
    // Counted as an exchange even when the link is found down next, so the message says the work
    // stopped rather than that it could not start.
    exchanged_ = true;
    if (!linkUp()) {
        // A timeout closed the port (and said so), or the console went.
        lose(where);
        return false;
    }
    if (BrokenReply(reply, readable)) {
        stopped_ = true;
        where_ = where;
        return false;
    }
    return true;
}

void StopRule::stop(const QString& where)
{
    if (stopped_)
        return;
    // Unlike failed, this does not mark an exchange as made. A port found closed here therefore
    // reports that the operation could not start.
    if (!linkUp()) {
        lose(where);
        return;
    }
    stopped_ = true;
    where_ = where;
}

void StopRule::failed(const QString& where)
{
    if (stopped_)
        return;
    exchanged_ = true;
    if (!linkUp()) {
        lose(where);
        return;
    }
    stopped_ = true;
    where_ = where;
}

QString StopRule::send(const QString& command, const QString& where, const Readable& readable)
{
    if (stopped_)
        return QString();
    if (!linkUp()) {
        lose(where);
        return QString();
    }
    exchanged_ = true;
    const QString reply = Module1::SendCommand(command);
    return take(reply, where, readable) ? reply : QString();
}

QString StopRule::close(const QString& command, const QString& where, const Readable& readable)
{
    // Once one closing reply broke, later closing exchanges send nothing; an earlier stop of the
    // work does not block them.
    if (closingBroke_ || !linkUp())
        return QString();
    // Within a polling tick one failed exchange refuses the tick's later
    // ones; the closing is owed all the same.
    if (Module1::TickInProgress() == console_.data())
        console_->link.tickFailed = false;
    const QString reply = Module1::SendCommand(command);
    // A link lost during this exchange counts as a closing timeout, not as a broken reply.
    if (!linkUp()) {
        closingTimedOut(where);
        return QString();
    }
    if (BrokenReply(reply, readable)) {
        closingBroke_ = true;
        // Checking again without readable separates a whole, clean reply that the closing rejected
        // (a refusal) from one that was cut off or noisy.
        closingRefused_ = !BrokenReply(reply);
        closingWhere_ = where;
        return QString();
    }
    return reply;
}

void StopRule::closingTimedOut(const QString& where)
{
    if (closingLost_ || linkUp())
        return;
    closingLost_ = portClosedUnder();
    closingWhere_ = where;
}

bool StopRule::owesMessage() const
{
    if (told_)
        return false;
    // With the link up, the user is owed word of any broken reply. With it down, the timeout has
    // spoken already, so a message is owed only when the operation asked via tellAfterTimeout and
    // its own port closed under it.
    if (linkUp())
        return broke() || closingBroke_;
    return afterTimeout_ && (cutOff_ || closingLost_) && portClosedUnder();
}

QString StopRule::message(const QString& what, const QString& rest) const
{
    const QString reply = where_.isEmpty() ? QStringLiteral("A reply from the scanner")
                                           : QStringLiteral("The scanner's reply for ") + where_;
    QString text;
    // The short status-line form applies only to an operation that goes on. One that goes on but
    // was cut off before any exchange falls to the could-not-start sentence.
    if (stopped_ && goesOn_ && (exchanged_ || !cutOff_)) {
        // For the status line, one line: the cause first, in few words.
        text = (cutOff_ ? QStringLiteral("No reply") : QStringLiteral("Unreadable reply"))
            + (where_.isEmpty() ? QString() : QStringLiteral(" for ") + where_) + QStringLiteral(" in ") + what
            + QLatin1Char('.');
    } else if (stopped_ && cutOff_) {
        if (!exchanged_)
            text = QStringLiteral("The port to the scanner is closed, so ") + what + QStringLiteral(" could not start.");
        else
            text = (where_.isEmpty() ? QStringLiteral("The scanner stopped answering")
                                     : QStringLiteral("The scanner gave no reply for ") + where_)
                + QStringLiteral(", so ") + what + QStringLiteral(" stopped there.");
    } else if (stopped_) {
        text = reply + QStringLiteral(" could not be read, so ") + what + QStringLiteral(" stopped there.");
        // A closing failure is added only to the broken-reply sentence; the cut-off sentences
        // above leave it out.
        if (closingBroke_)
            text += QStringLiteral(" Setting the scanner back afterwards failed too, at ") + closingWhere_
                + QLatin1Char('.');
        else if (closingLost_)
            text += QStringLiteral(" Then the scanner gave no reply for ") + closingWhere_
                + QStringLiteral(", so it may not be set back as it was.");
    } else if (closingLost_) {
        text = QStringLiteral("The scanner gave no reply for ") + closingWhere_ + QStringLiteral(" at the end of ")
            + what + QStringLiteral(", so it may not be set back as it was.");
    } else if (closingBroke_ && goesOn_) {
        text = QStringLiteral("Unreadable reply for ") + closingWhere_ + QStringLiteral(" after ") + what
            + QLatin1Char('.');
    } else if (closingBroke_) {
        text = Capitalized(what)
            + (closingRefused_ ? QStringLiteral(" ran to its end, but the scanner refused ") + closingWhere_
                               : QStringLiteral(" ran to its end, but the scanner's reply for ") + closingWhere_
                                     + QStringLiteral(" could not be read"))
            + QStringLiteral(", so the scanner may not be set back as it was.");
    }
    if (!rest.isEmpty())
        text += QLatin1Char(' ') + rest;
    return text;
}

namespace {
// What brings the line back after a timeout, as every stop message says it.
const QString kCheckCable = QStringLiteral("Check the cable and that the scanner is in Remote mode");
const QString kPressConnect = QStringLiteral("press Connect on the console's Options tab");
} // namespace

QString StopRule::advice(const QString& again) const
{
    const QString connect =
        kPressConnect + (connectAlso_.isEmpty() ? QString() : QStringLiteral(" (") + connectAlso_ + QLatin1Char(')'));
    // After a timeout, Connect must come before anything else. Otherwise the advice is about the
    // cable only, plus how to set the scanner back when a closing broke after the work finished.
    if (needsConnect()) {
        if (!stopped_)
            return kCheckCable + QStringLiteral(", then ") + connect + QLatin1Char('.');
        return kCheckCable + QStringLiteral(", ") + connect + QStringLiteral(", then ") + again + QLatin1Char('.');
    }
    if (stopped_)
        return QStringLiteral("Check the cable, then ") + again + QLatin1Char('.');
    if (closingBroke_ && !connectAlso_.isEmpty())
        return QStringLiteral("Check the cable, then ") + connect + QLatin1Char('.');
    if (closingBroke_)
        return QStringLiteral("Check the cable, and set the scanner back by hand where it is not.");
    return QString();
}

QString StopRule::Count(int count, const QString& one, const QString& many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

QString StopRule::Listed(const QStringList& items)
{
    // Fewer than two items give the lone item, or an empty string.
    if (items.size() < 2)
        return items.join(QString());
    // For {a, b, c}: "a, b" then " and c", giving "a, b and c".
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + items.last();
}

bool StopRule::tell(const QString& what, const QString& rest, const std::function<void(const QString&)>& show)
{
    if (!owesMessage())
        return false;
    // told_ is set before show, so a call made while show runs, such as during a modal box, finds
    // nothing owed.
    told_ = true;
    show(message(what, rest));
    return true;
}

void StopRule::tellInBox(const QString& title, const QString& what, const QString& rest, const QString& again)
{
    const QString advice = this->advice(again);
    // rest comes first, then the advice, with a space between them only when both are non-empty.
    const QString said = rest.isEmpty() ? advice : advice.isEmpty() ? rest : rest + QLatin1Char(' ') + advice;
    tell(what, said, [&title](const QString& text) {
        Prompt::MsgBox(text, Prompt::OKOnly, Prompt::Exclamation, title);
    });
}

void StopRule::tellOnStatusLine(const QString& what, const QString& rest)
{
    QPointer<ConsoleWindow> console = console_;
    tell(what, rest, [console](const QString& text) { console->ShowStopNote(text); });
}

PollingAfterStop::PollingAfterStop(const ConsoleWindow* console)
    : portOpen_(console && console->MSComm1.PortOpen()), polling_(console && console->Scantimer.isActive())
{
}

bool PollingAfterStop::resume(const ConsoleWindow* console) const
{
    // Example: port closed and polling on at the start gives true even with the link down. Port
    // open at the start but closed now gives false.
    return StopRule::LinkUp(console) || (!portOpen_ && polling_);
}
