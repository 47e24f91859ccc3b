// The memory grids as the user edits them: the channel grid's cell editor
// (hidden line and tone columns skipped by Enter, a cleared flag a blank, tags
// of any length) and channel select, and the normalisation of both grids on
// every move.
#include "form2.h"

#include "flexgrid.h"
#include "gridediting.h"
#include "module1.h"

void Form2::connectGrids()
{
    connect(MSFlexGrid1, &MSFlexGrid::KeyPress, this, [this](int& key) { MSFlexGrid1_KeyPress(key); });
    connect(MSFlexGrid1, &MSFlexGrid::RowColChange, this, &Form2::MSFlexGrid1_RowColChange);
    connect(MSFlexGrid1, &MSFlexGrid::DblClick, this, &Form2::MSFlexGrid1_DblClick);
    connect(MSFlexGrid2, &MSFlexGrid::RowColChange, this, &Form2::MSFlexGrid2_RowColChange);
}

void Form2::MSFlexGrid1_KeyPress(int keyAscii)
{
    GridEditing::ChannelKeyPress(*MSFlexGrid1, keyAscii, GridEditing::kBc245Channels);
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

void Form2::MSFlexGrid2_RowColChange()
{
    GridEditing::TalkgroupRowColChange(*MSFlexGrid2);
}
