// The memory grids as the user edits them: the cell editors of both grids,
// channel select, and the normalisation of both grids on every move.
#include "form4.h"

#include "flexgrid.h"
#include "gridediting.h"
#include "module1.h"

namespace {
// A cleared flag is empty; tags of up to 30 characters.
const GridEditing::ChannelRules kChannels{QString(), 30, false};
// Enter leads from the tag to the next row's ID; only the keys of an edit
// under way mark the grids unsaved (besides every change of a cell).
const GridEditing::TalkgroupRules kTalkgroups{30, false, false};
} // namespace

void Form4::connectGrids()
{
    connect(MSFlexGrid1, &MSFlexGrid::KeyPress, this, [this](int& key) { MSFlexGrid1_KeyPress(key); });
    connect(MSFlexGrid1, &MSFlexGrid::RowColChange, this, &Form4::MSFlexGrid1_RowColChange);
    connect(MSFlexGrid1, &MSFlexGrid::DblClick, this, &Form4::MSFlexGrid1_DblClick);
    connect(MSFlexGrid2, &MSFlexGrid::KeyPress, this, [this](int& key) { MSFlexGrid2_KeyPress(key); });
    connect(MSFlexGrid2, &MSFlexGrid::RowColChange, this, &Form4::MSFlexGrid2_RowColChange);
    connect(MSFlexGrid2, &MSFlexGrid::DblClick, this, &Form4::MSFlexGrid2_DblClick);
    connectSelectors();
}

void Form4::MSFlexGrid1_KeyPress(int keyAscii)
{
    GridEditing::ChannelKeyPress(*MSFlexGrid1, keyAscii, kChannels);
}

void Form4::MSFlexGrid1_RowColChange()
{
    GridEditing::ChannelRowColChange(*MSFlexGrid1);
}

void Form4::MSFlexGrid1_DblClick()
{
    if (!GridEditing::GridsBusy())
        Module1::SendCommand(GridEditing::ChannelSelectCommand(MSFlexGrid1->Row()));
}

void Form4::MSFlexGrid2_KeyPress(int keyAscii)
{
    GridEditing::TalkgroupKeyPress(*MSFlexGrid2, keyAscii, kTalkgroups);
}

void Form4::MSFlexGrid2_RowColChange()
{
    GridEditing::TalkgroupRowColChange(*MSFlexGrid2);
}

void Form4::MSFlexGrid2_DblClick()
{
    // A talkgroup has nothing to select on the scanner.
}
