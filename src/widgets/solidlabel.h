// A label of a display drawn by a style sheet that fills its own rectangle
// with the background colour the style sheet gives it. A style sheet leaves
// a label see-through, so each change of its text would repaint everything
// beneath it (the display's rounded border, the panel's gradient); filled, the
// label repaints alone. Use it only where its background colour is opaque and
// nothing beneath it needs to show through. Like every display label it shows
// its text whole, in a smaller size where the text is wider than the label
// ("Downloading..." in the frequency line).
#pragma once

#include "fitlabel.h"

class SolidLabel : public FitLabel {
    Q_OBJECT
public:
    using FitLabel::FitLabel;

protected:
    bool event(QEvent* event) override;
};
