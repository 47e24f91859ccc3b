// The bank selectors beside both consoles' memory grids: choosing a bank (or
// a talkgroup list) brings its first row to the top of the grid, with the
// first memory column current.
#pragma once

class MSFlexGrid;

namespace BankSelectors {

// First row of channel bank `bank` (0..9): 1, 31, ... 271.
int ChannelBankRow(int bank);
// First row of talkgroup list `list` (0..9) of bank `bank` (0..9): 1 ... 991.
int TalkgroupListRow(int bank, int list);

// Makes `row` current and brings it to the top of the grid's visible rows,
// with column 1 current, and gives the grid the focus. While the consoles
// are being swapped the row becomes current in the label column and the
// grid does not scroll.
void ShowRow(MSFlexGrid& grid, int row);

} // namespace BankSelectors
