/*
 * Keeps one file-wide list of what cut-off runs owe, with at most one entry per owner. An owner is
 * a serial number, or a COM port when the serial is blank. Owe replaces an entry of the same owner
 * and ForgetOwed removes it. OwedTo and OwedOnLine return pointers into the list, which hold only
 * until the list next changes. StillOwed builds the status-line text, and OwedLapses drops an
 * entry once the user has changed that scanner.
 */
#include "owedclosing.h"

#include "consolewindow.h"
#include "stoprule.h"
#include "textrules.h"

QString OwedClosing::owner() const
{
    // A blank or all-space serial counts as unknown, so the note falls back to the port.
    return serial.trimmed().isEmpty() ? QStringLiteral("the scanner on COM %1").arg(comPort)
                                      : QStringLiteral("scanner ") + serial.trimmed();
}

bool OwedClosing::ownedBy(const QString& serialNumber, int port) const
{
    // With a serial, the port does not matter, so a scanner moved to another port still matches.
    // Without one, only the port does.
    return serial.trimmed().isEmpty() ? port == comPort : serialNumber == serial;
}

namespace Module1 {
namespace {
QList<OwedClosing>& owedNow()
{
    static QList<OwedClosing> owed;
    return owed;
}

bool sameOwner(const OwedClosing& a, const OwedClosing& b)
{
    // Entries with the same serial are one owner, but a blank serial also needs the same port.
    // Entries with serial "" on COM 1 and on COM 2 are two owners.
    return a.serial == b.serial && (!a.serial.trimmed().isEmpty() || a.comPort == b.comPort);
}
} // namespace

const QList<OwedClosing>& Owed()
{
    return owedNow();
}

void Owe(const OwedClosing& owed)
{
    ForgetOwed(owed);
    owedNow().append(owed);
}

void ForgetOwed(const OwedClosing& owed)
{
    // A copy: `owed` may be one of the list's own.
    const OwedClosing key = owed;
    owedNow().removeIf([&key](const OwedClosing& o) { return sameOwner(o, key); });
}

void ClearOwed()
{
    owedNow().clear();
}

const OwedClosing* OwedTo(const QString& serialNumber, int port)
{
    for (const OwedClosing& o : owedNow())
        if (o.ownedBy(serialNumber, port))
            return &o;
    return nullptr;
}

const OwedClosing* OwedOnLine(const ConsoleWindow& console)
{
    const int port = console.MSComm1.CommPort();
    for (const OwedClosing& o : owedNow())
        if (console.link.identified ? o.ownedBy(console.link.serialNumber, port) : o.comPort == port)
            return &o;
    return nullptr;
}

QString StillOwed()
{
    const QList<OwedClosing>& owed = owedNow();
    if (owed.isEmpty())
        return QString();
    // One entry names its own `what`. Several entries name banks and trunk scanning for all of
    // their owners.
    if (owed.size() == 1) {
        return Capitalized(owed.first().what) + QStringLiteral(" stay owed to ") + owed.first().owner()
            + QStringLiteral(": press Connect on the Options tab with it on the line.");
    }
    QStringList owners;
    for (const OwedClosing& o : owed)
        owners << o.owner();
    return QStringLiteral("Banks and trunk scanning stay owed to ") + StopRule::Listed(owners)
        + QStringLiteral(": press Connect on the Options tab with each on the line.");
}

void OwedLapses(ConsoleWindow& console)
{
    if (owedNow().isEmpty() || !console.MSComm1.PortOpen())
        return;
    // Not known who answers: it may be any scanner that was on this port.
    const OwedClosing* owed = OwedOnLine(console);
    if (!owed)
        return;
    // Copied before ForgetOwed, which removes the very entry `owed` points at.
    const QString what = owed->what;
    ForgetOwed(*owed);
    console.ShowStopNote(QStringLiteral("Kelmora no longer gives the scanner back ") + what
                         + QStringLiteral(": you have set its banks or mode since."));
}

} // namespace Module1
