// Procedures run on a standard control's key, focus and mouse events, for
// controls that need no class of their own: a key typed as its character
// code (13 Enter, 8 Backspace, 27 Escape; keys without a character raise
// nothing), the focus gained, a mouse button pressed (1 left, 2 right, 4
// middle).
#pragma once

#include <QPoint>
#include <functional>

class QKeyEvent;
class QWidget;

namespace EventHooks {

// The character code of a key event; 0 for a key without one (arrows, F1).
int KeyAscii(const QKeyEvent& event);

// `procedure` runs before the control takes a typed key; a procedure that sets
// the code to 0 drops the key, otherwise the control takes it as typed.
void OnKeyPress(QWidget* control, std::function<void(int& keyAscii)> procedure);
// `procedure` runs each time the control gains the focus (not when its window
// or a closed menu gives it back the focus it had).
void OnGotFocus(QWidget* control, std::function<void()> procedure);
// `procedure` runs on a button pressed on `surface` (for a list, its
// viewport) at `pos` in the surface's coordinates, before the control
// handles the press (also the second press of a double click); it returns
// true to keep the press from the control.
void OnMouseDown(QWidget* surface, std::function<bool(int button, QPoint pos)> procedure);

} // namespace EventHooks
