/*
 * Draws the handheld's front panel and styles its keys. PanelKey makes a label into a bold,
 * centred, near-white key legend with a hand cursor. PanelBody paints in this order: the case, the
 * model name, a bezel around the display rectangle once one is set, a cap behind each PanelKey
 * that is a direct child, then speaker slots. The key given by setLampKey also gets a lamp symbol
 * on its cap. BackColor and SetBackColor read and write the palette's Window role, turning on
 * background filling so the colour shows.
 */
#include "frontpanel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PanelKey::PanelKey(const QString& objectName, const QString& legend, QWidget* parent)
    : PanelLabel(legend, parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    setPalette(p);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

PanelBody::PanelBody(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelBody"));
}

namespace {
// The bulb is a radius-6 circle 3 px above the cap's centre, with two base lines below it. Five
// rays, 30 degrees apart from -150 to -30, run 9 to 12 px out from the bulb's centre.
void drawLamp(QPainter& p, const QRectF& cap)
{
    const QPointF c = cap.center();
    p.setPen(QPen(QColor(250, 220, 120), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0, -3), 6, 6);
    p.drawLine(c + QPointF(-3, 5), c + QPointF(3, 5));
    p.drawLine(c + QPointF(-2, 8), c + QPointF(2, 8));
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(c + QPointF(0, -3));
        p.rotate(-150 + i * 30);
        p.drawLine(QPointF(0, 9), QPointF(0, 12));
        p.restore();
    }
}
} // namespace

void PanelBody::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 px inset keeps the case's 2 px outline inside the widget.
    const QRectF body = QRectF(rect()).adjusted(2, 2, -2, -2);

    // The case: charcoal, lighter at the top.
    QLinearGradient shell(body.topLeft(), body.bottomLeft());
    shell.setColorAt(0, QColor(78, 80, 86));
    shell.setColorAt(1, QColor(38, 39, 43));
    p.setPen(QPen(QColor(20, 20, 22), 2));
    p.setBrush(shell);
    p.drawRoundedRect(body, 28, 28);

    // Model name above the display.
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    title.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(title);
    p.setPen(QColor(225, 225, 228));
    p.drawText(QRectF(body.left(), body.top() + 10, body.width(), 26), Qt::AlignCenter,
               QStringLiteral("BC245XLT"));

    // Bezel around the display window.
    if (!display_.isNull()) {
        // The bezel is only drawn when setDisplayRect has been given a non-null rectangle. It
        // extends 9 px beyond the display on every side.
        p.setPen(QPen(QColor(12, 12, 14), 2));
        p.setBrush(QColor(22, 23, 26));
        p.drawRoundedRect(QRectF(display_).adjusted(-9, -9, 9, 9), 10, 10);
    }

    // A cap under every key.
    for (PanelKey* key : findChildren<PanelKey*>(Qt::FindDirectChildrenOnly)) {
        // Caps come from each key's geometry, shrunk by 1 px. Only direct children are found, so
        // keys placed inside another widget get no cap.
        const QRectF cap = QRectF(key->geometry()).adjusted(1, 1, -1, -1);
        QLinearGradient g(cap.topLeft(), cap.bottomLeft());
        // A key without the "digitKey" property reads false and gets the blue cap.
        const bool digit = key->property("digitKey").toBool();
        g.setColorAt(0, digit ? QColor(104, 108, 116) : QColor(70, 96, 140));
        g.setColorAt(1, digit ? QColor(58, 60, 66) : QColor(38, 56, 88));
        p.setPen(QPen(QColor(14, 14, 16), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(cap, 9, 9);
        if (key == lampKey_)
            drawLamp(p, cap);
    }

    // Speaker slots below the keys.
    p.setPen(QPen(QColor(22, 22, 25), 3, Qt::SolidLine, Qt::RoundCap));
    // Four 120 px slots, 8 px apart and centred, run from 40 px to 16 px above the case's bottom.
    const qreal top = body.bottom() - 40;
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(body.center().x() - 60, top + i * 8), QPointF(body.center().x() + 60, top + i * 8));
}

QColor BackColor(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

void SetBackColor(QWidget* w, const QColor& c)
{
    // When the colour is already set and filled, setPalette is skipped, so repeated calls with the
    // same colour do no work.
    if (BackColor(w) == c && w->autoFillBackground())
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // Without autofill, the Window colour in the palette would not be painted behind the widget.
    w->setAutoFillBackground(true);
}
