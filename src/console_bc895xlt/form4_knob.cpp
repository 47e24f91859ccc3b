// The tuning knob: a mouse button held on the knob turns it one position
// per polling tick, right button forward, left button back. The buttons only
// set flags; the turning is the tick's last step.
#include "form4.h"

#include "module1.h"
#include "panellabel.h"

#include <QFrame>
#include <QPointer>

using Module1::SendCommand;

void Form4::connectKnob()
{
    // The label keeps the mouse while a button is held, so the release
    // reaches it even when the pointer has left the knob.
    connect(Label2, &PanelLabel::MouseDown, this, &Form4::Label2_MouseDown);
    connect(Label2, &PanelLabel::MouseUp, this, &Form4::Label2_MouseUp);
}

void Form4::Label2_MouseDown(int button)
{
    if (button == PanelLabel::Left)
        Module1::KnobBack = true;
    else if (button == PanelLabel::Right)
        Module1::KnobForward = true;
}

void Form4::Label2_MouseUp(int button)
{
    if (button == PanelLabel::Left)
        Module1::KnobBack = false;
    else if (button == PanelLabel::Right)
        Module1::KnobForward = false;
}

void Form4::KnobStep()
{
    const struct {
        const bool& held;
        int direction;
        const char* key;
    } turns[] = {{Module1::KnobForward, +1, "KEY07"}, {Module1::KnobBack, -1, "KEY08"}};
    // Each flag is read as its turn comes: the forward turn yields, and a
    // release meanwhile counts for the back turn.
    for (const auto& t : turns) {
        if (!t.held || isUnloaded())
            continue;
        if (Module1::Mode == QLatin1String("MD00"))
            SendCommand(QStringLiteral("KEY01"));   // out of the scan first
        if (!TurnKnobPicture(t.direction))
            return;
        SendCommand(QString::fromLatin1(t.key));
    }
}

bool Form4::TurnKnobPicture(int direction)
{
    const int n = int(BFO.size());
    QPointer<Form4> self(this);
    // Forward tries positions 0 to 12, back 12 to 0; the shown one moves on
    // by one, wrapping around. Each position not shown yields once.
    for (int step = 0; step < n; ++step) {
        const int i = direction > 0 ? step : n - 1 - step;
        if (!BFO[size_t(i)]->isHidden()) {
            const int j = (i + direction + n) % n;
            BFO[size_t(i)]->hide();
            BFOH[size_t(i)]->hide();
            BFO[size_t(j)]->show();
            BFOH[size_t(j)]->show();
            return true;
        }
        Module1::DoEvents();
        if (!self || isUnloaded())
            return false;
    }
    return true;
}
