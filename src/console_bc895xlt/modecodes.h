// What the BC895XLT's mode codes (the reply to "MD", kept whole) mean to the
// keys of this console. Every comparison is exact and case-sensitive.
#pragma once

#include <QString>

namespace Bc895Mode {

// The search and talkgroup modes, in which the held L/O key opens the
// search skip memory instead of being sent.
bool OpensSkipMemory(const QString& mode);

// The talkgroup ID modes, in which the display shows the talkgroup and the
// short L/O key locks it out.
bool ShowsTalkgroup(const QString& mode);

// The modes in which a typed number is a talkgroup ID: "." keys its "-".
bool KeysTalkgroupId(const QString& mode);

} // namespace Bc895Mode
