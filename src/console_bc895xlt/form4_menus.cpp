// The menu bar's own procedures: the frequency files, exit, the scanner
// reset, the help file, and the caption of the minimized window.
#include "form4.h"

#include "consolemenus.h"
#include "frequencyfiles.h"

#include <QAction>
#include <QLabel>

// Builds a new bundle on each call for the shared file procedures: this window, a pointer to the
// file dialog's name (so they can read and change it), the console name "BC895" and false.
FrequencyFiles::Console Form4::frequencyFiles()
{
    return {this, &Dlg1.FileName, QStringLiteral("BC895"), false};
}

// Wires each menu action, and Timer2's tick, to this window's handlers; the save action goes
// through a lambda that drops the bool the handler returns.
void Form4::connectMenus()
{
    connect(mnuNew, &QAction::triggered, this, &Form4::mnuNew_Click);
    connect(mnuOpenConv, &QAction::triggered, this, &Form4::mnuOpenConv_Click);
    connect(mnuSaveConv, &QAction::triggered, this, [this] { mnuSaveConv_Click(); });
    connect(mnuExit, &QAction::triggered, this, &Form4::mnuExit_Click);
    connect(mnuReset, &QAction::triggered, this, &Form4::mnuReset_Click);
    connect(mnuContents, &QAction::triggered, this, &Form4::mnuContents_Click);
    connect(mnuSearch, &QAction::triggered, this, &Form4::mnuSearch_Click);
    connect(&Timer2, &QTimer::timeout, this, &Form4::Timer2_Timer);
}

void Form4::mnuNew_Click()
{
    FrequencyFiles::New(frequencyFiles());
}

void Form4::mnuOpenConv_Click()
{
    FrequencyFiles::Open(frequencyFiles());
}

bool Form4::mnuSaveConv_Click()
{
    // Returns what the shared save reports, so a caller can tell whether the save went through.
    return FrequencyFiles::Save(frequencyFiles());
}

void Form4::mnuExit_Click()
{
    Unload();
}

void Form4::mnuReset_Click()
{
    ConsoleMenus::ResetScanner();
}

void Form4::mnuContents_Click()
{
    ConsoleMenus::ShowHelp(ConsoleMenus::Help::Contents);
}

void Form4::mnuSearch_Click()
{
    ConsoleMenus::ShowHelp(ConsoleMenus::Help::Search);
}

void Form4::Timer2_Timer()
{
    // Hands the shared caption timer the Alpha and Frequency labels; the minimized window's
    // caption is made from them.
    ConsoleMenus::CaptionTimer(*this, *Alpha, *Frequency);
}
