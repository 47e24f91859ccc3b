// The search limit boxes follow the scanner's limits, except a box the user
// is typing in.
#pragma once

class QLineEdit;

// Asks "LL" and "LU" (each unless its box is being edited) and shows each
// limit in MHz with four decimals; a reply without a number leaves its box.
void RefreshSearchLimits(QLineEdit* lower, QLineEdit* upper);
