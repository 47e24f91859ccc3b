#include "form8.h"

#include "checklist.h"
#include "consolewindow.h"
#include "files/apffile.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "prompt.h"
#include "textrules.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

Form8* Form8::Open()
{
    return qobject_cast<Form8*>(OpenFor(QStringLiteral("Form8"), [](QWidget* parent) -> ApfDialog* { return new Form8(parent); }));
}

Form8::Form8(QWidget* parent)
    : ApfDialog(QStringLiteral("Export APF File"), QStringLiteral("Start Export from Channel:"),
                QStringLiteral("Export Now"), parent)
{
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form8::Command3_Click);
}

void Form8::Form_Load()
{
    if (ConsoleWindow* console = Module1::ActiveConsole(); console && console->MSFlexGrid1) {
        const MSFlexGrid& grid = *console->MSFlexGrid1;
        for (int r = 1; r < kChannelRows; ++r)
            List1->AddItem(grid.TextMatrix(r, ChCol_Number) + QLatin1Char(' ') + grid.TextMatrix(r, ChCol_Frequency)
                           + QLatin1Char('-') + grid.TextMatrix(r, ChCol_Alpha));
    }
    Command1_Click();
}

void Form8::Command1_Click()
{
    if (!ChooseFile())
        return;
    const QString& name = CommonDialog1.FileName;
    const ApfReadResult file = ReadApfFile(name);
    if (!file.error.isEmpty() && !file.missing) {
        // Records go on only from what the file holds, and only into a file
        // that can be read back: an unreadable one is said so, not taken
        // for an empty one.
        Command3->setEnabled(false);
        setWindowTitle(QStringLiteral("Export APF File"));
        Prompt::MsgBox(QStringLiteral("%1 could not be read (%2), so no channels can be added to it. "
                                      "Please choose another APF file.")
                           .arg(QDir::toNativeSeparators(name), file.error),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Export Error"));
        return;
    }
    // The records go on from the last channel the file holds (a new file
    // starts at 1).
    const QString last = file.lastChannel.isNull() ? QStringLiteral("0") : file.lastChannel;
    if (const std::optional<int> n = ToInteger(last); n && *n < 32767)
        Text1->setText(QString::number(*n + 1));
    Command3->setEnabled(true);
    setFileCaption(QStringLiteral("Export APF File - "), name);
}

void Form8::Command3_Click()
{
    ConsoleWindow* console = Module1::ActiveConsole();
    if (!console || !console->MSFlexGrid1) {
        close();
        return;
    }
    const MSFlexGrid& grid = *console->MSFlexGrid1;
    // An unreadable start channel leaves the first record without one; the
    // records after it count on from 1.
    std::optional<int> ch = ToInteger(Text1->text());
    QVector<ApfRecord> records;
    for (int i = 0; i < List1->ListCount(); ++i) {
        if (!List1->Selected(i))
            continue;
        const int row = i + 1;
        ApfRecord r;
        r.ApfLead = QStringLiteral(" ");
        r.ApfChannel = ch ? QString::number(*ch) : QString();
        ch = ch.value_or(0) + 1;
        r.ApfFrequency = grid.TextMatrix(row, ChCol_Frequency);
        r.ApfMode = ApfModeFor(r.ApfFrequency);
        r.ApfDelay = grid.TextMatrix(row, ChCol_Delay) == QLatin1String("X") ? QStringLiteral("d") : QStringLiteral(" ");
        r.ApfLockout = grid.TextMatrix(row, ChCol_Lockout) == QLatin1String("X") ? QStringLiteral("l") : QStringLiteral(" ");
        r.ApfTag = grid.TextMatrix(row, ChCol_Alpha);
        if (const QString fault = ApfLineFault(r); !fault.isEmpty()) {
            // The import could not read such a line back as it was written;
            // the other ticked channels can go without it.
            exportError(QStringLiteral("The record of channel %1 ").arg(row) + fault,
                        QStringLiteral("Please untick channel %1 and press \"Export Now\" again.").arg(row));
            return;
        }
        records.append(r);
    }
    QString error;
    bool tooLarge = false;
    if (!AppendApfRecords(CommonDialog1.FileName, records, &error, &tooLarge)) {
        // A file that could not be written is said so; the window stays, so
        // the user can choose another. A full file is no dead end: one
        // export (300 lines of at most 1 KiB) fits a new file many times.
        exportError(error, tooLarge ? QStringLiteral("Please press \"Open APF File\" to choose another APF file, "
                                                     "then \"Export Now\" again.")
                                    : QString());
        return;
    }
    close();
}

void Form8::exportError(const QString& reason, const QString& wayOut)
{
    QString text = QStringLiteral("An error occurred while exporting to this apf file: ")
        + QDir::toNativeSeparators(CommonDialog1.FileName) + QStringLiteral(": ") + reason;
    if (!wayOut.isEmpty())
        text += QStringLiteral(". ") + wayOut;
    Prompt::MsgBox(text, Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Export Error"));
}
