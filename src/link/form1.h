// The start-up window: a splash whose timer, one second after it opened,
// asks the scanner who it is and opens the console of that model.
#pragma once

#include "serialport.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QTimer Timer1;   // enabled, 1000 ms: the detection
    MSComm MSComm1;  // COM 1, 9600,n,8,1: the probe's port

    QLabel* Image1;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblDescription;

    // The detection; runs once, then the window unloads.
    void Timer1_Timer();

private:
    bool ran_ = false;
};
