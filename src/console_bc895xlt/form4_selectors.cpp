// The bank selectors beside the memory grids (banks and lists by letter),
// and the search hit lists: "Clear List", and a double click that stores a
// hit into the grid.
#include "form4.h"

#include "bankselectors.h"
#include "combobox.h"
#include "flexgrid.h"
#include "hitstores.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

void Form4::connectSelectors()
{
    connect(Combo1, &ComboBox::Click, this, &Form4::Combo1_Click);
    connect(Combo2, &ComboBox::Click, this, &Form4::Combo2_Click);
    connect(Combo3, &ComboBox::Click, this, &Form4::Combo3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form4::List1_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &Form4::List2_DblClick);
}

void Form4::Combo3_Click()
{
    BankSelectors::ShowRow(*MSFlexGrid1, BankSelectors::ChannelBankRow(Combo3->ListIndex()));
}

void Form4::Combo1_Click()
{
    BankSelectors::ShowRow(*MSFlexGrid2, BankSelectors::TalkgroupListRow(Combo1->ListIndex(), Combo2->ListIndex()));
}

void Form4::Combo2_Click()
{
    Combo1_Click();
}

void Form4::Command1_Click()
{
    List1->clear();
}

void Form4::Command2_Click()
{
    List2->clear();
}

void Form4::List1_DblClick()
{
    HitStores::StoreFrequency(*SSTab1, *MSFlexGrid1, *List1);
}

void Form4::List2_DblClick()
{
    HitStores::StoreTalkgroup(*SSTab1, *MSFlexGrid2, *List2);
}
