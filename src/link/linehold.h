// One run of several exchanges at a time holds the line (a transfer, a fleet
// map save, a skip memory list, the return a cut-off transfer still owes the
// scanner). While it holds it nothing else sends and nothing closes the port
// under it: no polling tick starts, and every window that was open when the
// run began but the run's own refuses the mouse and the keyboard with a beep,
// as a console refuses File > Open while a transfer runs. A refused click is
// gone: nothing of it runs later. Windows the run opens itself (its message
// boxes, the trunking system type) take input as usual, and closing a window
// stays possible.
#pragma once

#include <QPointer>

class QWidget;

class LineHold {
public:
    // Takes the line for the run of `runWindow` (null: a run started from a
    // console's menu, which has no window of its own). A hold taken while
    // one is held belongs to that run and changes nothing.
    explicit LineHold(QWidget* runWindow = nullptr);
    ~LineHold();
    LineHold(const LineHold&) = delete;
    LineHold& operator=(const LineHold&) = delete;

    // The run's exchanges are done: the line is free again (once).
    void release();

    // A run holds the line.
    static bool Held();
    // For a procedure that would send or reopen the port: while a run holds
    // the line, beeps and returns true (the procedure does nothing).
    static bool Refused();

private:
    bool held_ = false;
};
