// Editing the memory grids in place, as both consoles do it: the channel
// grid's cell editor (typed keys become cell texts, Enter moves on, a new
// channel takes its settings from the row above), the talkgroup grid's cell
// editor (one priority ID per list of ten), and the normalisation that runs
// on every change of either grid's current cell. What differs between the
// consoles is a table of rules, which each console keeps with its own code.
#pragma once

#include <QString>

class MSFlexGrid;

namespace GridEditing {

// How a console's channel editor differs from the other's.
struct ChannelRules {
    QString clearedFlag;      // what space leaves in a flag column: "" or " "
    int tagLimit;             // longest tag typed here; 0: no limit
    bool enterSkipsHidden;    // Enter from column 4 on goes straight to the tag (line and tone hidden)
};

// How a console's talkgroup editor differs from the other's.
struct TalkgroupRules {
    int tagLimit;             // longest tag typed here; 0: no limit
    bool enterIntoPriority;   // Enter leads from the tag into the PRI column (else to the next row's ID)
    bool everyKeyMarksDirty;  // every key but Enter and the double quote marks the grids unsaved
};

// A frequency as the grid keeps it: "" is "0.0000", a number has four
// decimals (146.52 is 146.5200); any other text stays as it is.
QString NormalFrequency(const QString& text);
// A talkgroup ID as the grid keeps it: "" is "-----", a number without "-"
// has at least six digits (1234 is 001234); any other text stays as it is.
QString NormalTalkgroupId(const QString& text);

// The current cell of the channel grid changed: the edit ends, and the
// frequencies of the current row and its neighbours are normalised.
void ChannelRowColChange(MSFlexGrid& grid);
// The same for the talkgroup grid's IDs.
void TalkgroupRowColChange(MSFlexGrid& grid);

// While a transfer runs the grids are the transfer's: an edit, a file that
// would replace them, or a channel select between its exchanges waits. True
// (with a beep) when the grids are busy.
bool GridsBusy();

// One typed key (its character code: 13 Enter, 8 Backspace) in the channel grid.
void ChannelKeyPress(MSFlexGrid& grid, int key, const ChannelRules& rules);

// One typed key in the talkgroup grid. An "X" in the PRI column makes that
// row its list's only priority ID.
void TalkgroupKeyPress(MSFlexGrid& grid, int key, const TalkgroupRules& rules);

// The channel select command for a grid row: "MA" and the row in three digits.
QString ChannelSelectCommand(int row);

} // namespace GridEditing
