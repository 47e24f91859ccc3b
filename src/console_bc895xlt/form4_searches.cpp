// The saved searches and the search limit boxes of this console: the shared
// behaviour with this console's rules (no cap on the number of searches; "No"
// to starting the search puts the scanner back to scanning; keys typed in the
// list go on to the keyboard map).
#include "form4.h"

#include "savedsearches.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

void Form4::buildSavedSearches()
{
    SavedSearches::Rules rules;
    rules.maxSearches = 0;
    rules.scanOnNo = true;
    savedSearches_ = new SavedSearches({this, List3, LLimit, Ulimit, Command4, mnuSearchList, List3}, rules);
    mnuSLSearch = savedSearches_->searchItem();
    mnuSLDelete = savedSearches_->deleteItem();
}

void Form4::Command4_Click() { savedSearches_->SaveSearchAs(); }
void Form4::List3_DblClick() { savedSearches_->Run(); }
void Form4::List3_MouseDown(int button) { savedSearches_->PopUp(button); }
void Form4::mnuSLSearch_Click() { List3_DblClick(); }
void Form4::mnuSLDelete_Click() { savedSearches_->Delete(); }

void Form4::List3_KeyPress(int& keyAscii)
{
    int copy = keyAscii;
    SSTab1_KeyPress(copy);
}

void Form4::LLimit_GotFocus() { savedSearches_->LimitGotFocus(LLimit); }
void Form4::Ulimit_GotFocus() { savedSearches_->LimitGotFocus(Ulimit); }
void Form4::LLimit_KeyPress(int& keyAscii) { savedSearches_->LimitKeyPress(LLimit, keyAscii); }
void Form4::Ulimit_KeyPress(int& keyAscii) { savedSearches_->LimitKeyPress(Ulimit, keyAscii); }
