// A label of a console's front panel that answers the mouse as the panel's
// keys, display and knob need: which button went down or up (1 left, 2 right,
// 4 middle) and double clicks.
#pragma once

#include <QLabel>

class PanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit PanelLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The button number the panel's procedures take: 1 left, 2 right, 4 middle, 0 any other.
    static int ButtonNumber(Qt::MouseButton button);

signals:
    void MouseDown(int button);
    void MouseUp(int button);
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
