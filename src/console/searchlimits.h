// The search limit boxes of both consoles: they follow the scanner's limits,
// except a box the user is typing in, and send a typed limit on Enter.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Asks "LL" and "LU" (each unless its box is being edited) and shows each
// limit in MHz with four decimals; a reply without a number leaves its box.
// A box is written only when its text changes, and a box with the focus
// keeps the selection and cursor the user left in it.
void RefreshSearchLimits(QLineEdit* lower, QLineEdit* upper);

// The scanner searches from 29 to 956 MHz, both bounds included.
bool WithinSearchRange(double mhz);
// "LL" or "LU" directly followed by the limit in units of 100 Hz as eight
// digits: 146.52 MHz is "LL01465200".
QString SearchLimitCommand(const QString& letters, double mhz);

// A key typed into a limit box (`lowerBox`: the lower one, "LL"; else the
// upper one, "LU"). Digits, "." and Backspace go into the box and mark it as
// being edited. Enter ends the edit; a number within the search range is
// sent with SCAN after it and the focus moves on to `next`, anything else
// beeps and sends nothing. Any other key beeps. `keyAscii` becomes 0 for a
// key that the box must not take.
void LimitKeyPress(QLineEdit* box, bool lowerBox, QWidget* next, int& keyAscii);
