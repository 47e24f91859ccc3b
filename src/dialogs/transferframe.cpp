/*
 * Builds the bank-picking window that the transfer dialogs share, and guards it while a transfer
 * runs. RunTransfer calls the dialog's transfer function, which marks the window through
 * setRunning. While it is marked, closeEvent turns a close into a stop request instead of closing.
 * Afterwards RunTransfer closes the window if the transfer ran or a stop was asked for.
 * UpdateActions reaches every top-level TransferFrame, so one transfer greys the action button of
 * each.
 */
#include "transferframe.h"

#include "module1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TransferFrame::TransferFrame(const QString& caption, const QString& prompt, const QString& action,
                             BankNaming naming, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(caption);
    Label1 = new QLabel(prompt, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    for (const QString& entry : BankEntries(naming)) {
        auto* item = new QListWidgetItem(entry, List1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The height fits ten rows, plus the frame and a margin, so all ten banks show without
    // scrolling.
    List1->setMinimumHeight(List1->sizeHintForRow(0) * 10 + 2 * List1->frameWidth() + 4);
    auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    Command1 = button(QStringLiteral("Command1"), action);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("Select All"));
    // A dialog opened while another transfer runs starts greyed. UpdateActions enables it again
    // later.
    Command1->setEnabled(!Module1::TransferRunning());

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* body = new QHBoxLayout;
    body->addWidget(List1, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(body);
    // The window keeps its natural size, widened to at least 360 pixels, and cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    // The call goes through the virtual function, so each dialog's own Command1_Click runs.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &TransferFrame::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TransferFrame::Command3_Click);
}

QStringList TransferFrame::BankEntries(BankNaming naming)
{
    QStringList out;
    for (int i = 0; i < 10; ++i) {
        // Example: for i = 2 the range is "(61 to 90)". Letters gives "C (61 to 90)", and Numbers
        // pads "3" to three characters, giving "3  (61 to 90)".
        const QString range = QStringLiteral("(%1 to %2)").arg(30 * i + 1).arg(30 * i + 30);
        if (naming == BankNaming::Letters)
            out << QString(QChar('A' + i)) + QLatin1Char(' ') + range;
        else
            out << QString::number(i + 1).leftJustified(3, QLatin1Char(' ')) + range;
    }
    return out;
}

bool TransferFrame::BankTicked(int bank) const
{
    const QListWidgetItem* item = List1->item(bank);
    // item() gives null for a row outside the list, so a bank outside 0..9 reads as unticked.
    return item && item->checkState() == Qt::Checked;
}

void TransferFrame::setBankTicked(int bank, bool ticked)
{
    if (QListWidgetItem* item = List1->item(bank))
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TransferFrame::Command2_Click()
{
    close();
}

void TransferFrame::Command3_Click()
{
    for (int i = 0; i < List1->count(); ++i)
        setBankTicked(i, true);
}

void TransferFrame::setRunning(bool running)
{
    running_ = running;
    // Locking the list and "Select All" keeps the ticks fixed for the whole run. Command1 is
    // greyed through UpdateActions instead.
    List1->setEnabled(!running);
    Command3->setEnabled(!running);
}

void TransferFrame::UpdateActions()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<TransferFrame*>(w))
            frame->Command1->setEnabled(!Module1::TransferRunning());
}

void TransferFrame::RunTransfer(bool (*transfer)(TransferFrame* dialog))
{
    // The window may be destroyed during the run (with its console): only
    // the guard is used afterwards.
    QPointer<TransferFrame> self(this);
    const bool ran = transfer(this);
    // A transfer that returned false, with no stop asked for, leaves the window open with its
    // ticks. Once running_ is cleared, this close gets past closeEvent.
    if (self && (ran || self->stopRequested_))
        self->close();
}

void TransferFrame::closeEvent(QCloseEvent* event)
{
    if (running_) {
        // Never destroyed under the run: it stops after the exchange under
        // way and closes the window itself.
        stopRequested_ = true;
        // Ignoring the event keeps the window alive, because the run still uses it until the
        // exchange under way ends.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
