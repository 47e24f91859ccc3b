// "Custom Fleet Map": a Motorola Type 1 fleet map of eight blocks for one
// bank of the BC245XLT, composed block by block or from a preset, and sent
// by "Save Fleetmap". The window stays open until "Done".
#pragma once

#include <QWidget>
#include <array>

class ComboBox;
class QLabel;
class QPushButton;

class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    QLabel* Label2;                     // "Bank:"
    ComboBox* cboBank;                  // "1" ... "10"
    QLabel* Label3;                     // "Preset Maps:"
    ComboBox* cboPreset;                // "E1-P1" ... "E1-P16"
    std::array<QLabel*, 8> Label1;      // "Block 0:" ...
    std::array<ComboBox*, 8> cboBlock;  // the size code of each block
    QPushButton* Command2;              // "Save Fleetmap"
    QPushButton* Command1;              // "Done"

    void Form_Load();
    void cboPreset_Click();
    void cboBlock_Click(int index);
    void Command2_Click();
    void Command1_Click();
};
