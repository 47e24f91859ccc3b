// The menu bar's own procedures: the frequency files (Save asks before it
// replaces an existing file other than the current one), the scanner reset,
// the help file, and the caption of the minimized window.
#include "form2.h"

#include "consolemenus.h"
#include "frequencyfiles.h"

#include <QAction>
#include <QLabel>

FrequencyFiles::Console Form2::frequencyFiles()
{
    return {this, &Dlg1.FileName, QStringLiteral("BC245"), true};
}

void Form2::connectMenus()
{
    connect(mnuNew, &QAction::triggered, this, &Form2::mnuNew_Click);
    connect(mnuOpenConv, &QAction::triggered, this, &Form2::mnuOpenConv_Click);
    connect(mnuSaveConv, &QAction::triggered, this, [this] { mnuSaveConv_Click(); });
    connect(mnuReset, &QAction::triggered, this, &Form2::mnuReset_Click);
    connect(mnuContents, &QAction::triggered, this, &Form2::mnuContents_Click);
    connect(mnuSearch, &QAction::triggered, this, &Form2::mnuSearch_Click);
}

void Form2::mnuNew_Click()
{
    FrequencyFiles::New(frequencyFiles());
}

void Form2::mnuOpenConv_Click()
{
    FrequencyFiles::Open(frequencyFiles());
}

bool Form2::mnuSaveConv_Click()
{
    return FrequencyFiles::Save(frequencyFiles());
}

void Form2::mnuReset_Click()
{
    ConsoleMenus::ResetScanner();
}

void Form2::mnuContents_Click()
{
    ConsoleMenus::ShowHelp(ConsoleMenus::Help::Contents);
}

void Form2::mnuSearch_Click()
{
    ConsoleMenus::ShowHelp(ConsoleMenus::Help::Search);
}

void Form2::Timer1_Timer()
{
    ConsoleMenus::CaptionTimer(*this, *Alpha, *Frequency);
}
