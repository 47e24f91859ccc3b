// The bank selectors beside the memory grids (banks and lists numbered 1 to
// 10), and the search hit lists: "Clear List", and a double click that
// stores a hit into the grid.
#include "form2.h"

#include "bankselectors.h"
#include "combobox.h"
#include "flexgrid.h"
#include "hitstores.h"

#include <QListWidget>
#include <QTabWidget>

void Form2::connectSelectors()
{
    // The selectors and "Clear List" are connected with the window's other controls.
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form2::List1_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &Form2::List2_DblClick);
}

void Form2::Combo3_Click()
{
    BankSelectors::ShowRow(*MSFlexGrid1, BankSelectors::ChannelBankRow(Combo3->ListIndex()));
}

void Form2::Combo4_Click()
{
    BankSelectors::ShowRow(*MSFlexGrid2, BankSelectors::TalkgroupListRow(Combo4->ListIndex(), Combo2->ListIndex()));
}

void Form2::Combo2_Click()
{
    Combo4_Click();
}

void Form2::Command1_Click()
{
    List1->clear();
}

void Form2::Command2_Click()
{
    List2->clear();
}

void Form2::List1_DblClick()
{
    HitStores::StoreFrequency(*SSTab1, *MSFlexGrid1, *List1);
}

void Form2::List2_DblClick()
{
    HitStores::StoreTalkgroup(*SSTab1, *MSFlexGrid2, *List2);
}
