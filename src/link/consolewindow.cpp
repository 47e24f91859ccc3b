#include "consolewindow.h"

#include "elidedlabel.h"
#include "linehold.h"
#include "module1.h"
#include "portproblem.h"
#include "prompt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTime>

ConsoleWindow::ConsoleWindow(const QString& model, QWidget* parent)
    : QMainWindow(parent), model_(model)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    Scantimer.setInterval(25);
    connect(&Scantimer, &QTimer::timeout, this, &ConsoleWindow::runTick);
    // The status line's notes stand in a permanent widget: a menu's status
    // tip, shown as a passing message, would otherwise wipe them out. They
    // keep to one line, so that however long they are the window keeps its
    // height on the screen; what the line cannot hold its tooltip shows.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);
    StatusNote_ = new ElidedLabel(this);
    StatusNote_->setObjectName(QStringLiteral("StatusNote"));
    StatusNote_->hide();
    statusBar()->addPermanentWidget(StatusNote_, 1);
    Module1::RegisterConsole(this, model_);
}

ConsoleWindow::~ConsoleWindow()
{
    Module1::UnregisterConsole(this);
}

bool ConsoleWindow::OpenPort()
{
    if (MSComm1.PortOpen())
        return MSComm1.setPortOpen(true);   // refused as before; nothing to report
    if (!MSComm1.setPortOpen(true)) {
        ReportPortRefused();
        return false;
    }
    link.lineOpened();
    ShowNote(Note::Port, QString());
    return true;
}

void ConsoleWindow::ReportPortRefused()
{
    // The device's name may be a long path of the user's choosing.
    ShowNote(Note::Port,
             PortProblem::Text(MSComm1.CommPort(), MSComm1.deviceName(), MSComm1.openFailure(),
                               MSComm1.permissionDenied()),
             MSComm1.deviceName());
}

void ConsoleWindow::ShowNote(Note kind, const QString& text, const QString& outside)
{
    notes_[int(kind)] = text;
    outside_[int(kind)] = outside;
    const QString gap = QStringLiteral("   ");
    QString line;
    QList<ElidedLabel::Part> shortenable;
    for (int k = 0; k < 3; ++k) {
        if (notes_[k].isEmpty())
            continue;
        if (!line.isEmpty())
            line += gap;
        const qsizetype at = outside_[k].isEmpty() ? -1 : notes_[k].indexOf(outside_[k]);
        if (at >= 0)
            shortenable << ElidedLabel::Part{line.size() + at, outside_[k].size()};
        line += notes_[k];
    }
    StatusNote_->setFullText(line, shortenable);
    StatusNote_->setVisible(!line.isEmpty());
    emit NoteShown(kind, text);
}

void ConsoleWindow::ShowStopNote(const QString& text)
{
    ShowNote(Note::Stop, QTime::currentTime().toString(QStringLiteral("HH:mm:ss  ")) + text);
}

QString ConsoleWindow::statusNote() const
{
    return StatusNote_->fullText();
}

void ConsoleWindow::EndProgress(const QString& word, const QString& channel)
{
    if (Frequency && !word.isEmpty() && Frequency->text() == word)
        Frequency->clear();
    if (Channel && !channel.isEmpty() && Channel->text() == channel)
        Channel->clear();
}

void ConsoleWindow::Show()
{
    if (!loaded_) {
        loaded_ = true;
        const QPointer<ConsoleWindow> self(this);
        loading_ = true;
        Form_Load();
        if (!self)
            return;
        loading_ = false;
    }
    if (!unloaded_)
        show();
}

bool ConsoleWindow::Unload()
{
    if (unloaded_)
        return true;
    if (exitQuestionOpen_)
        return false;   // asked already; the answer decides
    bool cancel = false;
    exitQuestionOpen_ = true;
    Form_QueryUnload(cancel);
    exitQuestionOpen_ = false;
    if (unloaded_) {
        // A swap closed this console while its question was open: Yes still
        // ends the program, No leaves the console that took over running.
        if (!cancel)
            Module1::EndProgram();
        destroyLater();
        return true;
    }
    if (cancel)
        return false;
    // No tick (nor a swap) runs under the save question and its dialog; a
    // closing that stops there polls on.
    const bool polling = Scantimer.isActive();
    Scantimer.stop();
    if (!SaveChangesQuestion(true)) {
        if (polling)
            Scantimer.start();
        return false;
    }
    closeWindow();
    return true;
}

void ConsoleWindow::UnloadForSwap()
{
    if (unloaded_)
        return;
    closingForSwap_ = true;
    Scantimer.stop();
    SaveChangesQuestion(false);   // a swap cannot stop: only an explicit No drops the changes
    closeWindow();
}

void ConsoleWindow::closeWindow()
{
    unloaded_ = true;
    Scantimer.stop();
    Form_Unload();
    hide();
    Module1::UnregisterConsole(this);
    destroyLater();
}

void ConsoleWindow::destroyLater()
{
    // Never destroyed under its own handler: while its exit question is open
    // the question's caller destroys it once answered; closed from a handler
    // that ran while its tick yielded, it stays until the tick has returned,
    // so that the tick finds it unloaded.
    if (exitQuestionOpen_)
        return;
    if (tickRunning_)
        deleteAfterTick_ = true;
    else
        deleteLater();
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
    if (tickRunning_ || timeoutMessageOpen || unloaded_ || LineHold::Held())
        return;
    QPointer<ConsoleWindow> self(this);
    tickRunning_ = true;
    link.tickFailed = false;
    Module1::NoteYield();
    ConsoleWindow* const outer = Module1::TickInProgress();
    Module1::SetTickInProgress(this);
    Scantimer_Timer();
    Module1::SetTickInProgress(outer);
    if (!self)
        return;
    tickRunning_ = false;
    if (deleteAfterTick_)
        deleteLater();
}

void ConsoleWindow::Form_QueryUnload(bool& cancel)
{
    if (closingForSwap_)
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
    if (!closingForSwap_)
        Module1::EndProgram();
}
