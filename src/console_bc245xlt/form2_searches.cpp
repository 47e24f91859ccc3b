// The saved searches and the search limit boxes of this console: the shared
// behaviour with this console's rules (at most 200 searches; "No" to starting
// the search sends nothing; keys typed on "Save Search As.." go on to the
// keyboard map).
#include "form2.h"

#include "savedsearches.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

void Form2::buildSavedSearches()
{
    SavedSearches::Rules rules;
    rules.maxSearches = 200;
    rules.scanOnNo = false;
    savedSearches_ = new SavedSearches({this, List3, LLimit, Ulimit, Command4, mnuSearchlist, Command4}, rules);
    mnuSLSearch = savedSearches_->searchItem();
    mnuSLDelete = savedSearches_->deleteItem();
}

void Form2::Command4_Click() { savedSearches_->SaveSearchAs(); }

void Form2::Command4_KeyPress(int& keyAscii)
{
    int copy = keyAscii;
    SSTab1_KeyPress(copy);
}

void Form2::List3_DblClick() { savedSearches_->Run(); }
void Form2::List3_MouseDown(int button) { savedSearches_->PopUp(button); }
void Form2::mnuSLSearch_Click() { List3_DblClick(); }
void Form2::mnuSLDelete_Click() { savedSearches_->Delete(); }
void Form2::LLimit_GotFocus() { savedSearches_->LimitGotFocus(LLimit); }
void Form2::Ulimit_GotFocus() { savedSearches_->LimitGotFocus(Ulimit); }
void Form2::LLimit_KeyPress(int& keyAscii) { savedSearches_->LimitKeyPress(LLimit, keyAscii); }
void Form2::Ulimit_KeyPress(int& keyAscii) { savedSearches_->LimitKeyPress(Ulimit, keyAscii); }
