// A label that keeps its text to one line: a text longer than the label is
// shortened in its middle, where a path's folders stand, and shows whole as
// the label's tooltip. Parts of the text that came from outside (a file's
// path) can be marked: then those give way first, each in its middle, and
// the words around them stay whole. The label asks for no width of its own,
// so that a long text never widens its window, and for one line's height, so
// that it never makes its window taller.
#pragma once

#include <QLabel>
#include <QList>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // A part of the text, from its `from`th character, `length` long.
    struct Part {
        qsizetype from = 0;
        qsizetype length = 0;
    };

    // The whole text; text() is what the label shows of it. `shortenable`:
    // the parts to shorten before anything else, in the text's order.
    void setFullText(const QString& text, const QList<Part>& shortenable = {});
    QString fullText() const { return full_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    // The text with each shortenable part cut to at most `width` pixels.
    QString withPartsCutTo(int width) const;

    QString full_;
    QList<Part> shortenable_;
};
