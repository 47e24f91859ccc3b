/*
 * Turns mouse events on the label into MouseDown and MouseUp with button numbers, and into Click
 * and DblClick. Each event is accepted, so it does not pass on to the parent.
 */
#include "panellabel.h"

#include <QMouseEvent>

PanelLabel::PanelLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

int PanelLabel::ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

void PanelLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit MouseDown(ButtonNumber(event->button()));
}

void PanelLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseUp(ButtonNumber(event->button()));
    // Click needs a left press on this label and a release inside it. A double click sets
    // leftDown_ as well, so a quick double click gives two Clicks.
    if (event->button() == Qt::LeftButton && leftDown_) {
        leftDown_ = false;
        if (rect().contains(event->position().toPoint()))
            emit Click();
    }
}

void PanelLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second press on a key is a second key press; the double click
    // is reported besides, for the display.
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit MouseDown(ButtonNumber(event->button()));
    emit DblClick();
}
