#include "eventhooks.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace EventHooks {
namespace {

// Lives as a child of the control it watches, so it goes with it.
class Hook : public QObject {
public:
    Hook(QWidget* control, QEvent::Type type, std::function<bool(QEvent*)> run)
        : QObject(control), type_(type), run_(std::move(run))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == type_)
            return run_(event);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> run_;
};

int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

int KeyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 0;   // moves the focus; no character
    default: break;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    return c == 127 ? 0 : c;
}

void OnKeyPress(QWidget* control, std::function<void(int& keyAscii)> procedure)
{
    new Hook(control, QEvent::KeyPress, [procedure = std::move(procedure)](QEvent* e) {
        int key = KeyAscii(*static_cast<QKeyEvent*>(e));
        if (key == 0)
            return false;
        procedure(key);
        return key == 0;
    });
}

void OnGotFocus(QWidget* control, std::function<void()> procedure)
{
    new Hook(control, QEvent::FocusIn, [procedure = std::move(procedure)](QEvent* e) {
        // The window coming back to the front, or a menu closing, gives the
        // control back the focus it had: that is no new focus.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            procedure();
        return false;
    });
}

void OnMouseDown(QWidget* surface, std::function<bool(int button, QPoint pos)> procedure)
{
    auto run = [procedure = std::move(procedure)](QEvent* e) {
        const auto* m = static_cast<QMouseEvent*>(e);
        return procedure(buttonNumber(m->button()), m->position().toPoint());
    };
    // The second press of a double click is a press too.
    new Hook(surface, QEvent::MouseButtonPress, run);
    new Hook(surface, QEvent::MouseButtonDblClick, run);
}

} // namespace EventHooks
