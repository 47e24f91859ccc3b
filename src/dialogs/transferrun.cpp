#include "transferrun.h"

#include "consolewindow.h"
#include "module1.h"
#include "transferframe.h"

#include <QApplication>
#include <QLabel>

namespace MousePointer {

void SetHourglass(bool on)
{
    // One level of our own, however often it is asked for.
    static bool shown = false;
    if (on == shown)
        return;
    shown = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace MousePointer

TransferRun::TransferRun(TransferFrame* dialog) : dialog_(dialog), console_(Module1::ActiveConsole())
{
    if (!dialog_ || !console_ || console_->isUnloaded() || Module1::TransferRunning())
        return;
    claimed_ = true;
    Module1::SetTransferRunning(true);
    dialog_->setRunning(true);
    TransferFrame::UpdateActions();
}

TransferRun::~TransferRun()
{
    finish();
}

bool TransferRun::consoleOpen() const
{
    return console_ && !console_->isUnloaded();
}

bool TransferRun::ok() const
{
    // A timed-out exchange closes the port; so does a console that closes.
    return claimed_ && !finished_ && consoleOpen() && Module1::ActiveConsole() == console_.data()
        && console_->MSComm1.PortOpen() && dialog_ && !dialog_->stopRequested();
}

ConsoleWindow* TransferRun::console() const
{
    return consoleOpen() ? console_.data() : nullptr;
}

void TransferRun::begin(const QString& progress)
{
    if (!claimed_)
        return;
    MousePointer::SetHourglass(true);
    if (consoleOpen()) {
        console_->Scantimer.stop();
        console_->Frequency->setText(progress);
    }
}

void TransferRun::showChannel(int channel)
{
    if (claimed_ && consoleOpen())
        console_->Channel->setText(QString::number(channel));
}

bool TransferRun::yield()
{
    if (!ok())
        return false;
    Module1::DoEvents();
    // No tick between the run's exchanges, even when the user reconnected
    // meanwhile (which starts the polling): it starts again at the end.
    if (consoleOpen())
        console_->Scantimer.stop();
    return ok();
}

QString TransferRun::send(const QString& command)
{
    return ok() ? Module1::SendCommand(command) : QString();
}

void TransferRun::sendAll(const QStringList& commands)
{
    for (const QString& c : commands)
        send(c);
}

bool TransferRun::bankTicked(int bank) const
{
    return dialog_ && dialog_->BankTicked(bank);
}

void TransferRun::finish()
{
    if (!claimed_ || finished_)
        return;
    finished_ = true;
    MousePointer::SetHourglass(false);
    // Also after a timeout: the ticks then run on the closed port until the
    // user reconnects.
    if (consoleOpen())
        console_->Scantimer.start();
    if (dialog_)
        dialog_->setRunning(false);
    Module1::SetTransferRunning(false);
    TransferFrame::UpdateActions();
}
