// The BC895XLT console: a live copy of the scanner's front panel (display,
// keypad, tuning knob) over the tabs with the memory grids, the options and
// the search results. The window's procedures are split by topic:
// form4_window.cpp (controls and layout), form4_load.cpp (start-up and
// closing), form4_tick.cpp (polling tick), form4_display.cpp (channel and
// search display), form4_trunk.cpp (trunk display), form4_keypad.cpp,
// form4_options.cpp (link settings and options), form4_multiscan.cpp,
// form4_knob.cpp (tuning knob), form4_views.cpp (compact view and About box),
// form4_keyboard.cpp (the PC keyboard as the scanner's keys).
#pragma once

#include "consolewindow.h"
#include "waverecorder.h"

#include <QColor>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

class BankCycle;
class CycleStep;
class ComboBox;
namespace FrequencyFiles { struct Console; }
class QAction;
class MSFlexGrid;
class PanelLabel;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SavedSearches;

class Form4 : public ConsoleWindow {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
    ~Form4() override;

    // --- display -----------------------------------------------------------
    PanelLabel* Label1;          // the display's background; double-click: colour
    QLabel* Alpha;
    QLabel* Bank;
    std::array<QLabel*, 10> Bankltr;
    QLabel* Sig;
    QLabel* Scan;
    QLabel* Search;
    QLabel* Auto;
    QLabel* Priority;
    QLabel* Trunk;
    QLabel* CtcssStat;
    QLabel* Alert;
    QLabel* Wx;
    QLabel* Delay;
    QLabel* Line;
    QLabel* LO;
    QLabel* Hold;
    QLabel* MHZ;
    QLabel* STEP;
    QLabel* CTCSS;               // the tone
    std::array<QLabel*, 2> lblJack;
    std::array<QFrame*, 5> Smeter;   // signal bars, 0 lowest

    // --- keypad and tuning knob ----------------------------------------------
    std::array<PanelLabel*, 41> Keypad;
    PanelLabel* Label2;          // takes the mouse over the knob
    std::array<QFrame*, 13> BFO;
    std::array<QFrame*, 13> BFOH;

    QTimer Timer1;               // multiscan step
    QTimer Timer2;               // caption of the minimised window

    // --- tabs ----------------------------------------------------------------
    QTabWidget* SSTab1;
    // "Station Program"
    ComboBox* Combo3;
    QLabel* Label10;
    // "Trunked Data"
    ComboBox* Combo1;
    ComboBox* Combo2;
    QLabel* Label6;
    QLabel* Label7;
    // "Options": link
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    ComboBox* Combo4;
    QLabel* Label66;
    QPushButton* Command3;
    // "Options": switches
    QCheckBox* Check6;
    QCheckBox* chkKeyBeep;
    QCheckBox* chkRecord;
    // "Options": saved searches
    QListWidget* List3;
    QLineEdit* LLimit;
    QLineEdit* Ulimit;
    QLabel* Label67;
    QLabel* Label68;
    QPushButton* Command4;
    // "Options": multiscan
    QGroupBox* Frame2;
    QRadioButton* Option5;
    QRadioButton* Option6;
    std::array<QCheckBox*, 20> MSBank;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    // "Search Results"
    QListWidget* List1;
    QListWidget* List2;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* Command1;
    QPushButton* Command2;
    QCheckBox* chkSkip;

    // The common dialog's file name: the frequency file last chosen.
    struct CommonDialog {
        QString FileName;
    } Dlg1;

    // --- menus (the bar's items are the console's, in ConsoleWindow) ---------------
    QMenu* mnuSearchList;   // pop-up of the saved-search list

    // The display colour as the settings keep it: red + 256 x green + 65536 x blue.
    long BackColor() const;
    void setBackColor(long bgr);

    // --- start-up and closing ------------------------------------------------
    void Form_Load() override;

    // --- polling tick ----------------------------------------------------------
    void Scantimer_Timer() override;

    // --- audio recording ----------------------------------------------------------
    WaveRecorder MMControl1;     // the wave device of "Record Output to File"

    // --- keypad --------------------------------------------------------------
    // A mouse button (1 left, 2 right, 4 middle) pressed on key `index`.
    void Keypad_MouseDown(int index, int button);

    // --- link settings and options ---------------------------------------------
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Combo4_Click();
    void Command3_Click();
    void Check6_Click();
    void chkSkip_Click();
    void chkKeyBeep_Click();
    void Label1_DblClick();

    // --- multiscan (form4_multiscan.cpp) ------------------------------------------
    void MSBank_Click(int index);
    void Option5_Click();
    void Option6_Click();
    void Timer1_Timer();
    // Called as each text of the error display after a refused trunked bank
    // shows, before the display yields to window events for it: what a
    // test does there happens while the error shows, at any load.
    static std::function<void(const QString& shown)> ErrorDisplayShown;

    // --- tuning knob (form4_knob.cpp) ------------------------------------------------
    void Label2_MouseDown(int button);
    void Label2_MouseUp(int button);

    // --- compact view and About box (form4_views.cpp) -------------------------------
    void mnuQV_Click();
    void mnuAbout_Click();

    // --- talkgroup grid editing (form4_grids.cpp) -------------------------------------
    void MSFlexGrid2_KeyPress(int keyAscii);
    void MSFlexGrid2_DblClick();

    // --- bank selectors and hit lists (form4_selectors.cpp) ----------------------------
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Command1_Click();
    void Command2_Click();
    void List1_DblClick();
    void List2_DblClick();

    // --- menus, frequency files, caption timer (form4_menus.cpp) -------------------
    void mnuNew_Click();
    void mnuOpenConv_Click();
    bool mnuSaveConv_Click() override;
    void mnuExit_Click();
    void mnuReset_Click();
    void mnuContents_Click();
    void mnuSearch_Click();
    void Timer2_Timer();

    // --- channel grid editing, grid normalisation (form4_grids.cpp) ------------------
    void MSFlexGrid1_KeyPress(int keyAscii);
    void MSFlexGrid1_RowColChange();
    void MSFlexGrid1_DblClick();
    void MSFlexGrid2_RowColChange();
    // --- saved searches and search limits (form4_searches.cpp) -------------------
    QAction* mnuSLSearch;   // pop-up of the saved-search list: "&Search " and the name
    QAction* mnuSLDelete;   // "&Delete Search"
    void Command4_Click();
    void List3_DblClick();
    void List3_MouseDown(int button);
    void mnuSLSearch_Click();
    void mnuSLDelete_Click();
    void List3_KeyPress(int& keyAscii);
    void LLimit_GotFocus();
    void Ulimit_GotFocus();
    void LLimit_KeyPress(int& keyAscii);
    void Ulimit_KeyPress(int& keyAscii);

    // --- trunked ID transfer (form4_trunktransfer.cpp) --------------------------------
    void mnuOwnloadTrunk_Click();
    void mnuUploadTrunk_Click();

    // --- keyboard map (form4_keyboard.cpp) -----------------------------------------------
    void SSTab1_KeyPress(int& keyAscii) override;

protected:
    void closeDevices() override;

private:
    // form4_window.cpp
    void buildDisplay(QWidget* panel);
    void buildKeypad(QWidget* panel);
    void buildKnob(QWidget* panel);
    void buildTabs(QWidget* central);
    void buildMenus();
    void connectProcedures();

    // form4_menus.cpp, form4_grids.cpp
    void connectMenus();
    void connectGrids();
    void connectSelectors();   // form4_selectors.cpp
    FrequencyFiles::Console frequencyFiles();

    // form4_tick.cpp
    void ShowSignal(const QString& signalReply);
    void Dispatch(const QString& signalReply);

    // form4_display.cpp
    void ChannelCommon();
    void SearchCommon(const QString& signalReply);

    // form4_trunk.cpp
    void IdReportLoop();                         // MD07
    void UnsolicitedIdLoop();                    // MD08
    void IdCommon(const QString& listLetters);   // MD09, MD10
    void SendDisplay();                          // MD15
    void TrunkLoopPresets(bool hold);
    // Tags the talkgroup `id` from the grids by the bank of the frequency the
    // scanner stands on.
    void TrunkIdLookup(const QString& id);
    // The caption the ID report loop keeps: the tag or the ID while the
    // window is minimised, else the frequency file's path.
    void UpdateCaption();

    // form4_keypad.cpp
    void NumberKey(const QString& digit);
    void PointKey();
    void ShowLockouts();

    // form4_multiscan.cpp
    void connectMultiscan();
    BankCycle Multiscan();
    // The step and its error display yield to window events, during which
    // the console may be closed and destroyed: both return false then, and
    // nothing of the console may be touched after. The step's exchanges
    // go through `step`: a broken reply ends its work there, and the keys
    // it has begun still go out.
    bool MultiscanStep(CycleStep& step);
    bool TrunkedBankError();
    bool multiscanStepRunning_ = false;

    // form4_knob.cpp
    void connectKnob();
    void KnobStep();
    // Moves the knob picture one position on (+1) or back (-1); false when
    // the console was closed while it yielded.
    bool TurnKnobPicture(int direction);

    // form4_views.cpp
    void connectViews();

    QColor backColor_;

    // form4_searches.cpp
    void buildSavedSearches();
    SavedSearches* savedSearches_ = nullptr;

    // form4_trunktransfer.cpp
    void connectTrunkTransfer();

    // form4_keyboard.cpp: the controls that pass their keys to the map.
    void connectKeyboard();
};
