#include "transferrun.h"

#include "consolewindow.h"
#include "dialoghost.h"
#include "module1.h"
#include "transferframe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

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

TransferRun::TransferRun(TransferFrame* dialog) : TransferRun(dialog, Module1::ActiveConsole()) {}

TransferRun::TransferRun(TransferFrame* dialog, ConsoleWindow* console)
    : dialog_(dialog), console_(console), rule_(console), polling_(console)
{
    if (!dialog_ || !console_ || console_->isUnloaded() || Module1::TransferRunning() || LineHold::Refused())
        return;
    rule_.tellAfterTimeout();
    claimed_ = true;
    hold_.emplace(dialog_);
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

bool TransferRun::linkUp() const
{
    // A timed-out exchange closes the port; so does a console that closes.
    return rule_.linkUp();
}

bool TransferRun::ok() const
{
    return claimed_ && !finished_ && linkUp() && !rule_.stopped() && dialog_ && !dialog_->stopRequested();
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
        progress_ = progress;
    }
    // Nothing can be moved on a closed port: the run says so rather than end
    // as if it had run.
    if (!linkUp())
        rule_.stop(QString());
}

void TransferRun::showChannel(int channel)
{
    if (claimed_ && consoleOpen()) {
        channelShown_ = QString::number(channel);
        console_->Channel->setText(channelShown_);
    }
}

bool TransferRun::yield()
{
    if (!ok())
        return false;
    Module1::DoEvents();
    return ok();
}

bool TransferRun::wait(std::chrono::milliseconds span)
{
    // Wakes at least this often to see whether the run must stop.
    constexpr qint64 kCheckMs = 100;
    QElapsedTimer clock;   // monotonic
    clock.start();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (ok()) {
        const qint64 left = span.count() - clock.elapsed();
        if (left <= 0)
            break;
        wake.start(int(std::min(left, kCheckMs)));
        // Sleeps until an event comes (the wake-up at the latest) and runs it.
        while (wake.isActive() && ok())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return ok();
}

QString TransferRun::send(const QString& command, const QString& where, const StopRule::Readable& readable)
{
    return ok() ? rule_.send(command, where, readable) : QString();
}

QString TransferRun::sendClosing(const QString& command, const QString& where, const StopRule::Readable& readable)
{
    return claimed_ && !finished_ ? rule_.close(command, where, readable) : QString();
}

void TransferRun::sendAll(const QStringList& commands, const QString& where)
{
    for (const QString& c : commands)
        send(c, where);
}

void TransferRun::tellIfStopped(const QString& title, const QString& what, const QString& rest)
{
    if (!claimed_)
        return;
    MousePointer::SetHourglass(false);
    // The message says the run has ended: the display no longer says otherwise.
    if (consoleOpen())
        console_->EndProgress(progress_, channelShown_);
    const DialogHost::RunAgain again =
        DialogHost::AfterStop(dialog_, rule_, dialog_ ? dialog_->Command1->text() : QString(),
                              QStringLiteral("run ") + what + QStringLiteral(" again"));
    // Out of Connect's way before the message sends the user there.
    if (again.releases && dialog_ && rule_.stoppedEarly())
        DialogHost::Release(dialog_);
    rule_.tellInBox(title, what, rest, again.words);
}

bool TransferRun::bankTicked(int bank) const
{
    return dialog_ && dialog_->BankTicked(bank);
}

int TransferRun::tickedChannels() const
{
    int channels = 0;
    for (int bank = 0; bank < 10; ++bank)
        channels += bankTicked(bank) ? 30 : 0;
    return channels;
}

void TransferRun::finish()
{
    if (!claimed_ || finished_)
        return;
    finished_ = true;
    MousePointer::SetHourglass(false);
    if (consoleOpen())
        console_->EndProgress(progress_, channelShown_);
    hold_.reset();
    if (consoleOpen() && polling_.resume(console_))
        console_->Scantimer.start();
    if (dialog_)
        dialog_->setRunning(false);
    Module1::SetTransferRunning(false);
    TransferFrame::UpdateActions();
}
