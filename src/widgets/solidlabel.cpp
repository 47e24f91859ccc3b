#include "solidlabel.h"

#include <QEvent>

bool SolidLabel::event(QEvent* event)
{
    const bool handled = FitLabel::event(event);
    // Styling a label turns its own filling off; it is turned on again after
    // every polish, so that the repaint leaves what lies beneath alone.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAutoFillBackground(true);
    return handled;
}
