// A double click on a search hit of either console stores it into the
// current row of the matching memory grid: a conventional hit as a new
// channel, a trunked hit as a talkgroup ID. The console's tabs show that
// grid, and the current row moves on, so that hits can be stored one after
// the other.
#pragma once

class MSFlexGrid;
class QListWidget;
class QTabWidget;

namespace HitStores {

// The current line of `hits` into the current row of the channel grid.
void StoreFrequency(QTabWidget& tabs, MSFlexGrid& grid, const QListWidget& hits);
// The current line of `hits` into the current row of the talkgroup grid.
void StoreTalkgroup(QTabWidget& tabs, MSFlexGrid& grid, const QListWidget& hits);

} // namespace HitStores
