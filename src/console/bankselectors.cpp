#include "bankselectors.h"

#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"

#include <QtGlobal>

namespace BankSelectors {

namespace {
// A selector with nothing chosen yet (the start-up fills them one by one)
// stands for the first bank or list.
int chosen(int index)
{
    return qBound(0, index, 9);
}
} // namespace

int ChannelBankRow(int bank)
{
    return 30 * chosen(bank) + 1;
}

int TalkgroupListRow(int bank, int list)
{
    return TalkgroupRow(chosen(bank), chosen(list), 1);
}

void ShowRow(MSFlexGrid& grid, int row)
{
    grid.setRow(row);
    if (Module1::SwitchingScanners) {
        grid.setCol(0);
    } else {
        grid.setCol(1);
        grid.scrollRowToTop(row);
    }
    grid.SetFocus();
}

} // namespace BankSelectors
