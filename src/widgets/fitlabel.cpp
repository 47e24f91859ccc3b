/*
 * Draws a plain-text label in a copy of its font shrunk until the text fits the content width less
 * the margins. A label showing a pixmap or rich text is left to QLabel's own painting.
 */
#include "fitlabel.h"

#include <QFontMetricsF>
#include <QPainter>

QFont FitLabel::FittedFont(const QFont& font, const QString& text, int width)
{
    QFont f = font;
    // A font sized in pixels stays at whole pixel sizes and steps by 1. A font sized in points
    // steps by 0.5.
    const bool pixels = f.pixelSize() > 0;
    const auto size = [&] { return pixels ? qreal(f.pixelSize()) : f.pointSizeF(); };
    const auto setSize = [&](qreal s) {
        if (pixels)
            f.setPixelSize(qMax(1, int(s)));
        else
            f.setPointSizeF(s);
    };
    // Shrink in proportion, then in small steps for what the metrics round.
    const qreal advance = QFontMetricsF(f).horizontalAdvance(text);
    if (width <= 0 || advance <= width)
        return f;
    // For example, a 12 pt font whose text measures 300 px in a width of 200 first becomes 8 pt,
    // then shrinks in steps while it still overflows, never going below 1.
    setSize(qMax<qreal>(1, size() * width / advance));
    while (size() > 1 && QFontMetricsF(f).horizontalAdvance(text) > width)
        setSize(size() - (pixels ? 1 : 0.5));
    return f;
}

void FitLabel::paintEvent(QPaintEvent* event)
{
    if (!pixmap().isNull() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    p.setFont(FittedFont(font(), text(), r.width()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // TextSingleLine keeps the fitted text on one line even when word wrap is set.
    p.drawText(r, int(alignment()) | Qt::TextSingleLine, text());
}
