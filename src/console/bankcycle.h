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

// The exchanges of one step. What the step asks, and what it sends before
// its first key, is its work: a broken reply ends the work there. From its
// first key on, whatever the step still sends but its questions (the rest of
// its keys, a bank list between them) is its closing: it goes out whatever
// the replies, while the port is open, so that a step never leaves the
// scanner half way through its keys (out of trunk scanning, or holding a
// bank). Then the step says once, on the console's status line, where its
// work stopped and which keys still went out.
class CycleStep {
public:
    explicit CycleStep(ConsoleWindow* console);

    // A question ("MD", "IS"): its reply, or "" once the work has stopped.
    QString ask(const QString& command, const QString& where);
    // A key or a bank list: part of the work until the work stops, then part
    // of the closing once a key has gone out, else not sent.
    void set(const QString& command, const QString& where);

    // The work has stopped (a broken reply, or the link went down).
    bool stopped() const { return rule_.stopped(); }
    // Nothing more of the step goes out: its work stopped before a key.
    bool ended() const { return rule_.stopped() && !keysBegun_; }

    // The word owed to the user, once: where `what` stopped, what of the
    // step still went out after that, then that `cycling` goes on with the
    // next step (after a timeout, once the console is connected again).
    void report(const QString& what, const QString& cycling);

private:
    StopRule rule_;
    bool keysBegun_ = false;
    QStringList closing_;       // what went out after the work stopped
    QString closingBroke_;      // the first of those whose reply broke too
};
