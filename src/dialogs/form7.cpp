/*
 * Imports channels from an APF file into the active console's channel grid. ListFile asks for a
 * file, lists each record's frequency and tag, and reports any skipped lines under the list.
 * Import Now then re-reads the same file and writes each selected entry into consecutive grid
 * rows, starting at the typed channel.
 */
#include "form7.h"

#include "checklist.h"
#include "consolewindow.h"
#include "files/apffile.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "prompt.h"
#include "textrules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form7* Form7::Open()
{
    return qobject_cast<Form7*>(OpenFor(QStringLiteral("Form7"), [](QWidget* parent) -> ApfDialog* { return new Form7(parent); }));
}

Form7::Form7(QWidget* parent)
    : ApfDialog(QStringLiteral("Import APF File"), QStringLiteral("Start Import at channel:"),
                QStringLiteral("Import Now"), parent)
{
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->hide();
    // The notice sits at position 2 of the dialog's body, under the list.
    body_->insertWidget(2, Label2);   // under the list
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form7::Command3_Click);
}

void Form7::Form_Load()
{
    ListFile();
}

void Form7::Command1_Click()
{
    ListFile();
}

void Form7::ListFile()
{
    if (!ChooseFile())
        return;
    List1->clear();
    Label2->hide();
    const ApfReadResult file = ReadApfFile(CommonDialog1.FileName);
    // A read error is reported, but the records read before it are still listed and the import is
    // enabled.
    if (!file.error.isEmpty())
        ImportError(file.error);
    for (const ApfRecord& r : file.records)
        List1->AddItem(r.ApfFrequency + QLatin1Char(' ') + r.ApfTag);
    // Example: two skipped lines give "2 lines of this file are not channel records and were
    // skipped."
    if (file.skipped > 0) {
        Label2->setText(file.skipped == 1
                            ? QStringLiteral("1 line of this file is not a channel record and was skipped.")
                            : QStringLiteral("%1 lines of this file are not channel records and were skipped.")
                                  .arg(file.skipped));
        Label2->show();
    }
    Command3->setEnabled(true);
}

void Form7::ImportError(const QString& description)
{
    Prompt::MsgBox(QStringLiteral("The following error occurred while import this apf file: ") + description
                       + QStringLiteral(". This file may be corrupt, or not a standard APF file."),
                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Import Error"));
}

void Form7::Command3_Click()
{
    ConsoleWindow* console = Module1::ActiveConsole();
    if (!console || !console->MSFlexGrid1)
        return;
    MSFlexGrid& grid = *console->MSFlexGrid1;

    const QString text = Text1->text();
    // Text that is not a number and a number too large for int are each reported with their own
    // wording.
    if (!ToNumber(text)) {
        ImportError(QStringLiteral("Type mismatch"));
        return;
    }
    const std::optional<int> first = ToInteger(text);
    if (!first) {
        ImportError(QStringLiteral("Overflow"));
        return;
    }
    int start = *first;
    // Channels run from 1 to 300; anything else is refused before the file is read.
    if (start < 1 || start > 300) {
        Prompt::MsgBox(QStringLiteral("Invalid channel number selected."), Prompt::OKOnly, Prompt::Exclamation,
                       QStringLiteral("Invalid Entry"));
        return;
    }

    // The file is read anew: entry i stands for its record i + 1.
    const ApfReadResult file = ReadApfFile(CommonDialog1.FileName);
    if (!file.error.isEmpty()) {
        ImportError(file.error);
        return;
    }
    int imported = 0;
    for (int i = 0; i < List1->ListCount(); ++i) {
        // A list longer than the re-read file means the file changed since it was listed, and the
        // import stops there.
        if (i >= file.records.size()) {
            ImportError(QStringLiteral("Input past end of file"));
            return;
        }
        if (!List1->Selected(i))
            continue;
        const ApfRecord& r = file.records[i];
        // Any write to the grid marks the scan list as changed.
        Module1::ScanlistDirty = true;
        grid.setTextMatrix(start, ChCol_Frequency, r.ApfFrequency);
        // Any flag other than a single space becomes "X".
        grid.setTextMatrix(start, ChCol_Delay, r.ApfDelay == QLatin1String(" ") ? QStringLiteral(" ") : QStringLiteral("X"));
        grid.setTextMatrix(start, ChCol_Lockout, r.ApfLockout == QLatin1String(" ") ? QStringLiteral(" ") : QStringLiteral("X"));
        grid.setTextMatrix(start, ChCol_Alpha, r.ApfTag);
        ++imported;
        // Example: starting at 299 with three entries selected, rows 299 and 300 are filled and
        // the third entry is dropped.
        if (++start > 300)
            break;
    }
    // The window closes only when at least one channel was written.
    if (imported > 0) {
        close();
        return;
    }
    Prompt::MsgBox(QStringLiteral("No frequencies were selected."), Prompt::OKOnly, Prompt::Exclamation,
                   QStringLiteral("No Frequencies Selected"));
}
