// A display label that always shows its text whole: a text wider than the
// label is drawn in a smaller size of the label's font, on one line.
#pragma once

#include <QLabel>

class FitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // `font` itself when `text` fits `width` pixels, else the largest smaller
    // size of it in which the text fits.
    static QFont FittedFont(const QFont& font, const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
};
