// What the BC895XLT's mode codes (the reply to "MD", kept whole) mean to the
// polling tick and the keys of this console. Every comparison is exact and
// case-sensitive. No widgets, so that the mode codes can be fuzzed.
#pragma once

#include <QString>

namespace Bc895Mode {

// The display the polling tick shows for a mode code.
enum class Display {
    None,              // "MD11", "MD14", the empty reply, anything else: the display stays
    Channel,           // MD00, MD01, MD13: channel scan and hold
    Search,            // MD02: search
    SearchHold,        // MD03: search held
    Weather,           // MD04: weather scan
    WeatherHold,       // MD05: weather held
    AutoSearch,        // MD16: auto search
    TrunkSearch,       // MD06, MD12: searches of the trunking modes
    IdReport,          // MD07: the ID report loop
    UnsolicitedIds,    // MD08: the loop over the IDs the scanner reports unasked
    IdScanLists,       // MD09: talkgroup scan of the scan lists
    IdOneList,         // MD10: talkgroup held on one list
    Send,              // MD15
};
Display DisplayOf(const QString& mode);

// The search and talkgroup modes, in which the held L/O key opens the
// search skip memory instead of being sent.
bool OpensSkipMemory(const QString& mode);

// The talkgroup ID modes, in which the display shows the talkgroup and the
// short L/O key locks it out.
bool ShowsTalkgroup(const QString& mode);

// The modes in which a typed number is a talkgroup ID: "." keys its "-".
bool KeysTalkgroupId(const QString& mode);

} // namespace Bc895Mode
