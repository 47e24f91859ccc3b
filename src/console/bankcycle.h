// The banks a console turns through on a timer of its own while the scanner
// scans without stopping: the BC895XLT's multiscan and the BC245XLT's speed
// enhancement. Both keep one box per position, stored in the settings; "On"
// can be chosen only while a box is ticked; a step acts only while the
// display reads "Scanning". What a step sends is each console's own.
#pragma once

#include "stoprule.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

class ConsoleWindow;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTimer;

class BankCycle {
public:
    // section: the settings section, one key per box ("0", "1", ...).
    BankCycle(const QString& section, std::span<QCheckBox* const> boxes, QRadioButton* on, QRadioButton* off,
              QTimer& timer);

    int count() const { return int(boxes_.size()); }
    bool Ticked(int index) const;
    bool AnyTicked() const;

    // The boxes as the settings hold them: 1 (or 2) ticks a box, 0 clears
    // it, anything else leaves it. A box that changes runs its procedure.
    void LoadBoxes() const;
    // The box's setting follows the box: "1" ticked, "0" not.
    void StoreBox(int index) const;
    // "On" can be chosen while a box is ticked; with none ticked, "Off" is
    // selected, "On" greyed and the timer stopped.
    void FollowBoxes() const;

    // MultiscanIndex moves to the next position, 0 after the last; returns it.
    int Advance() const;
    // MultiscanIndex moves on until it stands on a ticked box, trying each
    // position once; none when no box is ticked.
    std::optional<int> NextTicked() const;

    // A step acts only while the scanner scans without stopping.
    static bool Scanning(const QLabel* frequency);

private:
    QString section_;
    std::span<QCheckBox* const> boxes_;
    QRadioButton* on_;
    QRadioButton* off_;
    QTimer& timer_;
};

// How a console's note names what its cycling sends: the keys a step
// presses by their legends on that console's own keypad or panel, and its
// banks by letter or by number.
struct KeyLegend {
    const char* command;   // ending in a blank: the command takes an argument
    const char* name;      // "SCAN"; "%1" stands for the argument ("bank key %1")
};

struct CycleNames {
    const char* step;       // "the multiscan step"
    const char* cycling;    // "Multiscan"
    std::span<const KeyLegend> keys;
    bool numberedBanks;     // banks 1 to 10 rather than A to J
};

// The exchanges of one step. What the step asks, and what it sends before
// its first key, is its work: a broken reply ends the work there. From its
// first key on, whatever the step still sends but its questions (the rest of
// its keys, a bank list between them) is its closing: it goes out whatever
// the replies, while the port is open, so that a step never leaves the
// scanner half way through its keys (out of trunk scanning, or holding a
// bank). Then the step says once, on the console's status line, in the
// words of the console's panel, where the reply broke, which keys still
// went out, and that cycling goes on: in words few enough for the line to
// show them whole.
class CycleStep {
public:
    CycleStep(ConsoleWindow* console, const CycleNames& names);

    // A question ("MD", "IS"): its reply, or "" once the work has stopped.
    QString ask(const QString& command, const QString& where);
    // A key or a bank list for `where` (a key's place is said as "SCAN at
    // <where>", or the key alone when `where` is empty): part of the
    // work until the work stops, then part of the closing once a key has
    // gone out, else not sent.
    void set(const QString& command, const QString& where);

    // The work has stopped (a broken reply, or the link went down).
    bool stopped() const { return rule_.stopped(); }
    // Nothing more of the step goes out: its work stopped before a key.
    bool ended() const { return rule_.stopped() && !keysBegun_; }

    // Banks given by their letters, as the console names them: "A, C and F",
    // or "2, 4 and 5" on a console that numbers its banks.
    QString banks(const QString& letters) const;

    // The word owed to the user, once.
    void report();

private:
    // A key by its legend ("TRUNK", "bank key B"); a bank list by the place
    // it is sent for ("the conventional banks").
    QString name(const QString& command, const QString& where) const;
    // What went out after the work stopped, the first broken reply among it
    // marked: "pressed TRNK twice (reply unreadable too)", "set the
    // conventional banks, then pressed SCAN".
    QString closingDone() const;

    StopRule rule_;
    const CycleNames& names_;
    bool keysBegun_ = false;
    QStringList closing_;           // what went out after the work stopped
    QStringList closingNames_;      // ... each as the note names it
    qsizetype closingBroke_ = -1;   // the first of those whose reply broke too
    QString closingLost_;           // the name of the one that got no reply
};
