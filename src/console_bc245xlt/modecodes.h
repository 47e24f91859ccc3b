// What the BC245XLT's mode codes (the reply to "MD", kept whole) mean to
// this console. Every comparison is exact and case-sensitive.
#pragma once

#include <QString>

namespace Bc245Mode {

// The trunking letter beside the display: "M" for the first code of each
// trunked pair, "E" for the second, empty otherwise (the trunk search
// displays MD14 and MD20 set theirs in their own display step).
QString TrunkingLetter(const QString& mode);

// Channel scan and the two talkgroup scans: the digit keys toggle banks or
// scan lists there and the E key does nothing.
bool IsScanning(const QString& mode);

// The modes in which the held L/O key opens the search skip memory
// instead of being sent.
bool OpensSkipMemory(const QString& mode);

// The separator the panel's "." key adds to a typed number: "-" between the
// parts of a talkgroup ID, "." in a frequency.
QString PanelSeparator(const QString& mode);

// The modes in which the keyboard's "." adds "-" to a typed number: the
// panel's, and also MD10 and MD15.
bool KeyboardSeparatorIsDash(const QString& mode);

} // namespace Bc245Mode
