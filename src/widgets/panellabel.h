// A label of a console's front panel that answers the mouse as the panel's
// keys, display and knob need: which button went down or up (1 left, 2 right,
// 4 middle), a click of the left button, and double clicks.
#pragma once

#include <QLabel>

class PanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit PanelLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The button numbers the panel's procedures take.
    enum Button { Left = 1, Right = 2, Middle = 4 };
    // 1 left, 2 right, 4 middle, 0 any other.
    static int ButtonNumber(Qt::MouseButton button);

signals:
    void MouseDown(int button);
    void MouseUp(int button);
    // The left button pressed and released over the label.
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool leftDown_ = false;
};
