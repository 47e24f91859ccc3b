// The banks a console turns through on a timer of its own while the scanner
// scans without stopping: the BC895XLT's multiscan and the BC245XLT's speed
// enhancement. Both keep one box per position, stored in the settings; "On"
// can be chosen only while a box is ticked; a step acts only while the
// display reads "Scanning". What a step sends is each console's own.
#pragma once

#include <QString>
#include <optional>
#include <span>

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
