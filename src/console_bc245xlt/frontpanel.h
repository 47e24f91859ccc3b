// The picture of the handheld's front panel: its case, the display window
// and the keys. The keys are labels laid over the picture; each reports its
// click and the mouse button pressed on it.
#pragma once

#include "panellabel.h"

#include <QColor>
#include <QWidget>

// One key of the panel: a transparent label over the key the case shows.
class PanelKey : public PanelLabel {
    Q_OBJECT
public:
    PanelKey(const QString& objectName, const QString& legend, QWidget* parent);
};

// The case: draws the body, the bezel around the display and a key cap
// under every PanelKey placed on it.
class PanelBody : public QWidget {
    Q_OBJECT
public:
    explicit PanelBody(QWidget* parent = nullptr);
    // The rectangle of the display window inside the bezel.
    void setDisplayRect(const QRect& r) { display_ = r; }
    // The key whose cap carries the lamp symbol of the light key.
    void setLampKey(QWidget* key) { lampKey_ = key; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect display_;
    QWidget* lampKey_ = nullptr;
};

// Back colours of labels, as the display light reads and writes them.
QColor BackColor(const QWidget* w);
void SetBackColor(QWidget* w, const QColor& c);
