// The BC245XLT console's compact view: the display alone, above every other
// window, while the console is hidden.
#pragma once

#include "compactview.h"

#include <array>

class Form2;
class QFrame;
class QLabel;

class Form9 : public CompactView {
    Q_OBJECT
public:
    explicit Form9(Form2* console);

    QLabel* Display;   // the display's background, lit or unlit as on the console
    QLabel* Alpha;
    std::array<QLabel*, 11> Bank;      // "1" to "10", and "BANK" at 10
    std::array<QFrame*, 10> Bankltr;   // the bar under each bank number
    QLabel* Data;
    QLabel* Dly;
    QLabel* Hold;
    QLabel* LO;
    QLabel* Police;
    QLabel* Pri;
    QLabel* Scan;
    QLabel* Search;
    QLabel* Trunk;
    QLabel* Keylock;
    QLabel* Channel;
    QLabel* Frequency;
    QLabel* TrunkType;
    QFrame* Shape2;
    QFrame* Shape3;
};
