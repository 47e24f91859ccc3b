// What the two console windows share with the link: their serial port, their
// polling timer with its re-entry guard, and the load/close life cycle with
// the exit and save questions.
#pragma once

#include "linkstate.h"
#include "serialport.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>

class ElidedLabel;
class MSFlexGrid;
class QAction;
class QLabel;
class QMenu;

class ConsoleWindow : public QMainWindow {
    Q_OBJECT
public:
    // model: "BC895" or "BC245", the scanner this console drives.
    explicit ConsoleWindow(const QString& model, QWidget* parent = nullptr);
    ~ConsoleWindow() override;

    QString model() const { return model_; }

    MSComm MSComm1;
    QTimer Scantimer;   // the polling timer: 25 ms, stopped until the load starts it
    // What the exchange keeps about this console's line.
    LinkState link;

    // Opens MSComm1 where the console's procedures open it and pass over a
    // refusal: a device that cannot be opened is named once, with the
    // system's reason, on the console's status line; an open clears it.
    bool OpenPort();
    // Shows why the port could not be opened (after a refused open).
    void ReportPortRefused();

    // The words the console keeps on its status line, one of each kind, each
    // until the next of its kind replaces it (an empty text takes it away):
    // why the port cannot be opened, what became of the frequency file the
    // console loaded, and where the last operation of several exchanges
    // stopped. Every note goes through ShowNote; they stand in a widget of
    // their own, which menus' status tips and other passing messages leave
    // alone, on one line, and the line's tooltip shows the whole. The notes
    // are worded to fit the line whole; when the line cannot hold them, the
    // `outside` part of a note (a path, the first place it stands in the
    // note) is shortened in its middle, so that the program's own words stay
    // whole, and only then the line as a whole.
    enum class Note { Port, File, Stop };
    void ShowNote(Note kind, const QString& text, const QString& outside = QString());
    // A stop's note, behind the time it was written: the time tells a fresh
    // word from one left from long ago.
    void ShowStopNote(const QString& text);
    // What the status line shows: the notes, in that order, three blanks apart.
    QString statusNote() const;

signals:
    // Each note as ShowNote puts it up, so that a watcher sees every one of
    // them, not only the last.
    void NoteShown(ConsoleWindow::Note kind, const QString& text);

public:
    // The frequency file the grids were last read from or written to whole;
    // empty while they hold no whole file (none yet, or the last file was
    // missing or damaged when the console loaded).
    QString gridsFile;
    // The frequency file the load could not read whole into the grids, and
    // whether any of it was read: saving over it asks first. Empty once it
    // is saved over or the grids hold another file.
    QString damagedFile;
    bool damagedFileReadInPart = false;

    // The controls every console has and the dialogs use: the display's
    // frequency and channel (progress of a transfer), the hidden mode code,
    // and the two memory grids. Each console makes them in its window.
    QLabel* Frequency = nullptr;
    QLabel* Channel = nullptr;
    QLabel* mode = nullptr;
    MSFlexGrid* MSFlexGrid1 = nullptr;   // channels
    MSFlexGrid* MSFlexGrid2 = nullptr;   // talkgroup IDs

    // A run that wrote its progress into the display has ended: the
    // frequency display is emptied while it still shows `word`, and the
    // channel display while it still shows `channel`, so that the display
    // never claims a run is under way after it ended (the next polling tick
    // fills both; after a timeout none comes until Connect).
    void EndProgress(const QString& word, const QString& channel = QString());

    // The menu bar both consoles have (ConsoleMenus::Build makes it).
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpenConv = nullptr;
    QAction* mnuSaveConv = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuConv = nullptr;
    QAction* mnuUpload = nullptr;
    QAction* mnuDownload = nullptr;
    QAction* mnuReset = nullptr;
    QMenu* mnuTrunked = nullptr;
    QAction* mnuUploadTrunk = nullptr;
    QAction* mnuOwnloadTrunk = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuQV = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuSearch = nullptr;
    QAction* mnuAbout = nullptr;

    // Loads the window (its load runs in full) and shows it.
    void Show();
    // Asks the window to close: the exit question, then the closing. False
    // when the closing was cancelled. The window is destroyed later, never
    // under the handler that unloads it.
    bool Unload();
    bool isUnloaded() const { return unloaded_; }
    // Its load is running (what it runs then is not the user's doing).
    bool loading() const { return loading_; }
    // The model swap's closing: no exit question, the program goes on.
    void UnloadForSwap();
    bool closingForSwap() const { return closingForSwap_; }

    // The timer's entry into the tick: never while a tick of this console
    // runs (also not during its yields and message boxes), nor while the
    // exchange's timeout message is open, nor while a run holds the line.
    void runTick();
    bool tickRunning() const { return tickRunning_; }
    // Set by the exchange while its "not responding" message is open.
    bool timeoutMessageOpen = false;

    virtual void Form_Load() = 0;
    // The exit question, unless this console is being swapped away.
    virtual void Form_QueryUnload(bool& cancel);
    // The port closed, then the end of the program unless this console is
    // being swapped away. (The save question comes before, in Unload.)
    virtual void Form_Unload();
    virtual void Scantimer_Timer() = 0;
    // Saves the grids to a frequency file the user chooses; true only once
    // the whole file is written.
    virtual bool mnuSaveConv_Click() { return false; }

    // "Save Changes to Scanlist File?" when the grids hold unsaved changes.
    // True when the caller may go on: nothing unsaved, the user answered No,
    // or the file was saved. When the user chose to save but the save was
    // cancelled or failed: false with `mayCancel` (the caller stops, nothing
    // is lost); without it (a swap, which cannot stop) the question is asked
    // again, so that only an explicit No drops the changes.
    bool SaveChangesQuestion(bool mayCancel);

    // The keyboard map: the scanner key of a character typed on the console.
    // Controls that forward their keys call it; each console has its own map
    // (a window without one, such as a test's bare console, maps nothing).
    virtual void SSTab1_KeyPress(int& keyAscii) { (void)keyAscii; }

protected:
    // Devices to close with the window besides the port.
    virtual void closeDevices() {}
    void closeEvent(QCloseEvent* event) override;

private:
    void closeWindow();
    void destroyLater();

    QString model_;
    QString notes_[3];
    QString outside_[3];   // of each note, what the line may shorten
    ElidedLabel* StatusNote_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool tickRunning_ = false;
    bool loading_ = false;
    bool closingForSwap_ = false;
    // Its exit question is open: the window outlives a swap that closes it
    // meanwhile until the question has been answered.
    bool exitQuestionOpen_ = false;
    bool deleteAfterTick_ = false;   // unloaded while its tick ran
};
