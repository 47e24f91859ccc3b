// A label that keeps its text to one line: a text longer than the label is
// shortened in its middle, where a path's folders stand, and shows whole as
// the label's tooltip. The label asks for no width of its own, so that a
// long text never widens its window, and for one line's height, so that it
// never makes its window taller.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text; text() is what the label shows of it.
    void setFullText(const QString& text);
    QString fullText() const { return full_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString full_;
};
