// The memory grids as the user edits them: the cell editors of both grids,
// channel select, and the normalisation of both grids on every move.
#include "form2.h"

#include "flexgrid.h"
#include "gridediting.h"
#include "module1.h"

namespace {
// A cleared flag is a blank, tags of any length, and Enter skips the hidden
// line and tone columns.
const GridEditing::ChannelRules kChannels{QStringLiteral(" "), 0, true};
// Tags of any length, Enter leads from the tag into the PRI column, and every
// key but Enter marks the grids unsaved.
const GridEditing::TalkgroupRules kTalkgroups{0, true, true};
} // namespace

void Form2::connectGrids()
{
    connect(MSFlexGrid1, &MSFlexGrid::KeyPress, this, [this](int& key) { MSFlexGrid1_KeyPress(key); });
    connect(MSFlexGrid1, &MSFlexGrid::RowColChange, this, &Form2::MSFlexGrid1_RowColChange);
    connect(MSFlexGrid1, &MSFlexGrid::DblClick, this, &Form2::MSFlexGrid1_DblClick);
    connect(MSFlexGrid2, &MSFlexGrid::KeyPress, this, [this](int& key) { MSFlexGrid2_KeyPress(key); });
    connect(MSFlexGrid2, &MSFlexGrid::RowColChange, this, &Form2::MSFlexGrid2_RowColChange);
    connect(MSFlexGrid2, &MSFlexGrid::DblClick, this, &Form2::MSFlexGrid2_DblClick);
    connectSelectors();
}

void Form2::MSFlexGrid1_KeyPress(int keyAscii)
{
    GridEditing::ChannelKeyPress(*MSFlexGrid1, keyAscii, kChannels);
}

void Form2::MSFlexGrid1_RowColChange()
{
    GridEditing::ChannelRowColChange(*MSFlexGrid1);
}

void Form2::MSFlexGrid1_DblClick()
{
    if (!GridEditing::GridsBusy())
        Module1::SendCommand(GridEditing::ChannelSelectCommand(MSFlexGrid1->Row()));
}

void Form2::MSFlexGrid2_KeyPress(int keyAscii)
{
    GridEditing::TalkgroupKeyPress(*MSFlexGrid2, keyAscii, kTalkgroups);
}

void Form2::MSFlexGrid2_RowColChange()
{
    GridEditing::TalkgroupRowColChange(*MSFlexGrid2);
}

void Form2::MSFlexGrid2_DblClick()
{
    // A talkgroup has nothing to select on the scanner.
}
