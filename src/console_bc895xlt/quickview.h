// The BC895XLT console's compact view: the display alone, above every other
// window, while the console is hidden.
#pragma once

#include "compactview.h"

#include <array>

class Form4;
class QFrame;
class QLabel;

class QuickView : public CompactView {
    Q_OBJECT
public:
    explicit QuickView(Form4* console);

    QLabel* Label1;   // the display's background, in the console's display colour
    QLabel* Alpha;
    std::array<QLabel*, 10> Bankltr;
    std::array<QFrame*, 5> Smeter;
    QLabel* Trunk;
    QLabel* Alert;
    QLabel* Scan;
    QLabel* Priority;
    QLabel* Auto;
    QLabel* Search;
    QLabel* MHZ;
    QLabel* Hold;
    QLabel* Delay;
    QLabel* LO;
    QLabel* Wx;
    QLabel* CtcssStat;
    QLabel* Channel;
    QLabel* Frequency;
    QLabel* CTCSS;
    QLabel* Bank;
    QLabel* Sig;
    QLabel* STEP;
    QLabel* mode;
    QLabel* Line;     // never shown
    QFrame* Shape2;
    QFrame* Shape3;
    QFrame* Shape4;
};
