// The memory grids as the user edits them: the channel grid's cell editor and
// channel select, and the normalisation of both grids on every move.
#include "form4.h"

#include "flexgrid.h"
#include "gridediting.h"
#include "module1.h"

void Form4::connectGrids()
{
    connect(MSFlexGrid1, &MSFlexGrid::KeyPress, this, [this](int& key) { MSFlexGrid1_KeyPress(key); });
    connect(MSFlexGrid1, &MSFlexGrid::RowColChange, this, &Form4::MSFlexGrid1_RowColChange);
    connect(MSFlexGrid1, &MSFlexGrid::DblClick, this, &Form4::MSFlexGrid1_DblClick);
    connect(MSFlexGrid2, &MSFlexGrid::RowColChange, this, &Form4::MSFlexGrid2_RowColChange);
}

void Form4::MSFlexGrid1_KeyPress(int keyAscii)
{
    GridEditing::ChannelKeyPress(*MSFlexGrid1, keyAscii, GridEditing::kBc895Channels);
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

void Form4::MSFlexGrid2_RowColChange()
{
    GridEditing::TalkgroupRowColChange(*MSFlexGrid2);
}
