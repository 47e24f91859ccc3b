/*
 * Counts nested holds on the line in a file-wide counter. While at least one hold is taken, a
 * single application-wide event filter swallows input to the windows that were open when the first
 * hold began. Only the first LineHold builds that gate, with its own window; later ones only raise
 * the count. The gate goes when the last hold is released or destroyed, and Held and Refused read
 * the same count for any caller.
 */
#include "linehold.h"

#include "prompt.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

#include <algorithm>

namespace {

// Keeps the user's mouse and keys from the windows that were open when the
// run began, but the run's own.
class InputGate : public QObject {
public:
    explicit InputGate(QWidget* runWindow) : runWindow_(runWindow)
    {
        // The list is fixed here, so windows made after the gate exists are never in it and take
        // input as usual.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != runWindow)
                closed_ << w;
        qApp->installEventFilter(this);
    }
    ~InputGate() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Of the swallowed events only these beep, so one click beeps once and not again on its
        // release.
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        // Events are judged by the top-level window of the widget they go to; events for objects
        // that are not widgets pass.
        if (!widget || !closedToInput(widget->window()))
            return false;
        if (press)
            Prompt::Beep();
        event->accept();
        return true;
    }

private:
    bool closedToInput(const QWidget* window) const
    {
        // Held by pointers that clear when a window goes, so that a window
        // made later at the same address is not taken for it.
        return window && window != runWindow_
            && std::any_of(closed_.begin(), closed_.end(), [window](const QPointer<QWidget>& w) { return w == window; });
    }

    QPointer<QWidget> runWindow_;
    QList<QPointer<QWidget>> closed_;
};

int holds = 0;
InputGate* gate = nullptr;

} // namespace

LineHold::LineHold(QWidget* runWindow)
{
    held_ = true;
    // Only the first hold builds the gate, so a nested hold's runWindow is ignored.
    if (holds++ == 0)
        gate = new InputGate(runWindow);
}

LineHold::~LineHold()
{
    release();
}

void LineHold::release()
{
    // release may run twice, once by hand and once from the destructor; held_ makes the count drop
    // only once.
    if (!held_)
        return;
    held_ = false;
    if (--holds == 0) {
        delete gate;
        gate = nullptr;
    }
}

bool LineHold::Held()
{
    return holds > 0;
}

bool LineHold::Refused()
{
    if (!Held())
        return false;
    Prompt::Beep();
    return true;
}
