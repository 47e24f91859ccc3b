// What a trunked run cut off by the line still owes the scanner it ran on to
// put it back as it found it: its active banks and trunk scanning. It belongs
// to that scanner, not to a console: it is kept across a swap to the other
// model and back, and goes only to the scanner with the serial number it
// was owed to (or, when that was not known, the one on its COM port); each
// scanner keeps its own. A restart forgets it.
#pragma once

#include <QList>
#include <QString>

class ConsoleWindow;

struct OwedClosing {
    QString saved;     // the reply to "SB" that goes back as a command ("SB ABE")
    QString what;      // "banks 1, 2 and 5 and trunk scanning"
    QString serial;    // the scanner's serial number; "" when it was not known
    int comPort = 0;   // the COM port it was on

    // The scanner as notes name it: "scanner 0123456789", or "the scanner on COM 1".
    QString owner() const;
    // The BC245XLT that gave this serial number on COM `port` is the one it
    // is owed to.
    bool ownedBy(const QString& serialNumber, int port) const;
};

namespace Module1 {

// What is owed, to each scanner.
const QList<OwedClosing>& Owed();
// Owed to its scanner, in place of what was owed to it before.
void Owe(const OwedClosing& owed);
// Given back, or no longer owed.
void ForgetOwed(const OwedClosing& owed);
void ClearOwed();
// What is owed to the BC245XLT of this serial number on COM `port`; null for none.
const OwedClosing* OwedTo(const QString& serialNumber, int port);
// What is owed to the scanner on the console's line, as far as the console
// knows who answers there (not known: any scanner that was on its port).
const OwedClosing* OwedOnLine(const ConsoleWindow& console);

// The status line's word while what is owed waits for its scanner: to
// whom, and what gives it back. Empty when nothing is owed.
QString StillOwed();

// The user set the scanner's banks or mode from the console: what is owed
// to that scanner would undo it, so it lapses, and the status line says so.
// Not when the key did not go out (port closed) or the line is known to
// carry another scanner.
void OwedLapses(ConsoleWindow& console);

} // namespace Module1
