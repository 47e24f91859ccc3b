#include "elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::setFullText(const QString& text, const QList<Part>& shortenable)
{
    full_ = text;
    shortenable_.clear();
    for (const Part& p : shortenable)
        if (p.from >= 0 && p.length > 0 && p.from + p.length <= text.size())
            shortenable_ << p;
    setToolTip(text);
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return QSize(fontMetrics().averageCharWidth() * 10 + m.left() + m.right() + 2 * margin(),
                 fontMetrics().height() + m.top() + m.bottom() + 2 * margin());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

QString ElidedLabel::withPartsCutTo(int width) const
{
    const QFontMetrics fm = fontMetrics();
    const QString ellipsis(QChar(0x2026));
    QString shown;
    qsizetype at = 0;
    for (const Part& p : shortenable_) {
        if (p.from < at)
            continue;   // overlaps the part before: left as it is
        shown += full_.mid(at, p.from - at);
        QString part = fm.elidedText(full_.mid(p.from, p.length), Qt::ElideMiddle, width);
        // Too narrow for any of it: the mark of the cut still shows.
        if (part.isEmpty())
            part = ellipsis;
        shown += part;
        at = p.from + p.length;
    }
    return shown + full_.mid(at);
}

void ElidedLabel::elide()
{
    const int room = qMax(contentsRect().width() - 2 * margin(), 0);
    const QFontMetrics fm = fontMetrics();
    QString shown = full_;
    if (fm.horizontalAdvance(full_) > room) {
        // The widest cut of the outside parts at which the whole line fits.
        int widest = 0;
        for (const Part& p : shortenable_)
            widest = qMax(widest, fm.horizontalAdvance(full_.mid(p.from, p.length)));
        int low = -1;   // the widest width known to fit
        int high = widest;   // the least width known not to fit, or all of it
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            if (fm.horizontalAdvance(withPartsCutTo(mid)) <= room)
                low = mid;
            else
                high = mid;
        }
        // Even with the outside parts cut to their marks the line is too
        // long: it is shortened in its middle as a whole.
        shown = low >= 0 ? withPartsCutTo(low) : fm.elidedText(full_, Qt::ElideMiddle, room);
    }
    if (shown != text())
        setText(shown);
}
