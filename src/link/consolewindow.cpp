#include "consolewindow.h"

#include "module1.h"
#include "prompt.h"

#include <QCloseEvent>
#include <QPointer>

ConsoleWindow::ConsoleWindow(const QString& model, QWidget* parent)
    : QMainWindow(parent), model_(model)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    Scantimer.setInterval(25);
    connect(&Scantimer, &QTimer::timeout, this, &ConsoleWindow::runTick);
    Module1::RegisterConsole(this, model_);
}

ConsoleWindow::~ConsoleWindow()
{
    Module1::UnregisterConsole(this);
}

void ConsoleWindow::Show()
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    if (!unloaded_)
        show();
}

bool ConsoleWindow::Unload()
{
    if (unloaded_)
        return true;
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel)
        return false;
    // No tick (nor a swap) runs under the save question and its dialog; a
    // closing that stops there polls on.
    const bool polling = Scantimer.isActive();
    Scantimer.stop();
    if (!SaveChangesQuestion(!Module1::SwitchingScanners)) {
        if (polling)
            Scantimer.start();
        return false;
    }
    unloaded_ = true;
    Form_Unload();
    hide();
    Module1::UnregisterConsole(this);
    // Closed from a handler that ran while its tick yielded: the window
    // stays until the tick has returned, so that the tick finds it unloaded.
    if (tickRunning_)
        deleteAfterTick_ = true;
    else
        deleteLater();
    return true;
}

void ConsoleWindow::closeEvent(QCloseEvent* event)
{
    // The window is never closed behind the program's back: its close box
    // runs the same closing as "Exit".
    event->ignore();
    if (!unloaded_)
        Unload();
}

void ConsoleWindow::runTick()
{
    if (tickRunning_ || timeoutMessageOpen || unloaded_)
        return;
    QPointer<ConsoleWindow> self(this);
    tickRunning_ = true;
    Scantimer_Timer();
    if (!self)
        return;
    tickRunning_ = false;
    if (deleteAfterTick_)
        deleteLater();
}

void ConsoleWindow::Form_QueryUnload(bool& cancel)
{
    if (Module1::SwitchingScanners)
        return;
    if (Prompt::MsgBox(QStringLiteral("Exit Kelmora?"), Prompt::YesNo, Prompt::Question,
                       QStringLiteral("Confirm Exit")) != Prompt::Yes)
        cancel = true;
}

bool ConsoleWindow::SaveChangesQuestion(bool mayCancel)
{
    while (Module1::ScanlistDirty) {
        if (Prompt::MsgBox(QStringLiteral("Save Changes to Scanlist File?"), Prompt::YesNo, Prompt::Question,
                           QStringLiteral("Save Changes")) != Prompt::Yes)
            return true;
        if (mnuSaveConv_Click())
            return true;
        if (mayCancel)
            return false;
    }
    return true;
}

void ConsoleWindow::Form_Unload()
{
    MSComm1.setPortOpen(false);
    closeDevices();
    if (!Module1::SwitchingScanners)
        Module1::EndProgram();
}
