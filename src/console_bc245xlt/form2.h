// The BC245XLT console: the handheld's display and front panel, mirrored
// live by the polling tick, and the tabs with the memory grids, the link
// settings and option switches, and the search hits.
#pragma once

#include "consolewindow.h"
#include "trunkids.h"
#include "waverecorder.h"

#include <QTimer>
#include <array>
#include <optional>

class BankCycle;
class ComboBox;
namespace FrequencyFiles { struct Console; }
class MSFlexGrid;
class PanelBody;
class PanelKey;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SavedSearches;

class Form2 : public ConsoleWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // --- display -------------------------------------------------------------
    PanelBody* Panel;
    QLabel* Display;       // behind the whole display; its back colour is the light
    QLabel* lighton;       // hidden: the lit colour
    QLabel* lightoff;      // hidden: the unlit colour
    QLabel* Alpha;
    QLabel* TrunkType;
    std::array<QLabel*, 11> Bank;      // "1" to "10", and "BANK" at 10
    std::array<QLabel*, 10> Bankltr;   // the bar under each bank number
    QLabel* Scan;
    QLabel* Hold;
    QLabel* Search;
    QLabel* Trunk;
    QLabel* LO;
    QLabel* Pri;
    QLabel* Dly;
    QLabel* Data;
    QLabel* Keylock;
    QLabel* Att;
    QLabel* Police;

    // --- front panel keys ------------------------------------------------------
    PanelKey* Label1;    // the light key (no legend)
    PanelKey* Label2;    // SCAN
    PanelKey* Label3;    // MAN
    PanelKey* Label4;    // TRNK
    PanelKey* Label5;    // SVC
    PanelKey* Label6;    // PRI
    PanelKey* Label8;    // 1
    PanelKey* Label9;    // 2
    PanelKey* Label10;   // 3
    PanelKey* Label12;   // 4
    PanelKey* Label13;   // 5
    PanelKey* Label14;   // 6
    PanelKey* Label15;   // 7
    PanelKey* Label16;   // 8
    PanelKey* Label17;   // 9
    PanelKey* Label18;   // .
    PanelKey* Label19;   // 0
    PanelKey* Label20;   // E
    PanelKey* Label21;   // LIMIT
    PanelKey* Label22;   // SRCH
    PanelKey* Label23;   // HOLD
    PanelKey* Label24;   // DLY
    PanelKey* Label25;   // L/O
    PanelKey* Label26;   // DATA

    // --- timers (Scantimer is the console's) -------------------------------------
    QTimer Timer1;   // caption of the minimized window, 1000 ms
    QTimer Timer2;   // speed enhancement step, 2000 ms

    // --- tabs -------------------------------------------------------------------
    QTabWidget* SSTab1;
    // "Station Program"
    ComboBox* Combo3;
    QLabel* Label45;
    // "Trunked Data"
    ComboBox* Combo4;
    ComboBox* Combo2;
    QLabel* Label47;
    QLabel* Label46;
    // "Options": link
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QLabel* Label66;
    ComboBox* Combo1;
    QPushButton* Command3;
    // "Options": speed enhancement
    QGroupBox* Frame2;
    std::array<QCheckBox*, 10> MSBank;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLabel* Label63;
    // "Options": scanner options, saved searches, trunking view
    QGroupBox* Frame3;
    QCheckBox* Check1;   // EDACS Decimal Mode
    QCheckBox* Check2;   // Auto Light Mode
    QCheckBox* Check3;   // Attenuator On
    QCheckBox* Check4;   // Status Bit On
    QCheckBox* Check5;   // Frequency ID On
    QCheckBox* Check6;   // Speaker Mute
    QCheckBox* Check7;   // Tone Detection On
    QCheckBox* chkRecord;
    QCheckBox* chkKeyBeep;
    QPushButton* Command4;
    QListWidget* List3;
    QLineEdit* LLimit;
    QLineEdit* Ulimit;
    QLabel* Label67;
    QLabel* Label68;
    QLabel* Label48;
    QRadioButton* Option8;   // Active Banks
    QRadioButton* Option7;   // Scanlists
    // "Search Results"
    QLabel* Label49;
    QLabel* Label50;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;
    QPushButton* Command2;
    QCheckBox* chkSkip;

    // --- menus (the bar's other items are the console's, in ConsoleWindow) ---------
    QAction* mnuCustom;     // "&Custom Fleet Map...", this console's only
    QMenu* mnuSearchlist;   // pop-up of the saved-search list

    // --- start-up and closing ---------------------------------------------------------
    void Form_Load() override;
    // Reads the scanner's seven on/off settings into their boxes.
    void OptionQuery();
    void mnuExit_Click();

    // The common dialog's file name: the frequency file last chosen.
    struct CommonDialog {
        QString FileName;
    } Dlg1;

    // --- menus, frequency files, caption timer (form2_menus.cpp) -------------------------
    void mnuNew_Click();
    void mnuOpenConv_Click();
    bool mnuSaveConv_Click() override;
    void mnuReset_Click();
    void mnuContents_Click();
    void mnuSearch_Click();

    // --- grid editing, grid normalisation (form2_grids.cpp) ------------------------------
    void MSFlexGrid1_KeyPress(int keyAscii);
    void MSFlexGrid1_RowColChange();
    void MSFlexGrid1_DblClick();
    void MSFlexGrid2_KeyPress(int keyAscii);
    void MSFlexGrid2_RowColChange();
    void MSFlexGrid2_DblClick();

    // --- bank selectors and hit lists (form2_selectors.cpp) ---------------------------------
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Command1_Click();
    void Command2_Click();
    void List1_DblClick();
    void List2_DblClick();
    // --- audio recording ---------------------------------------------------------------------
    WaveRecorder MMControl1;   // the wave device of "Record Output to File"

    // --- polling tick and displays -----------------------------------------------------
    void Scantimer_Timer() override;
    void ChannelCommon();
    void SearchCommon();

    // --- option switches -----------------------------------------------------------------
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Check7_Click();

    // --- link settings and options ------------------------------------------------------
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Combo1_Click();
    void Command3_Click();
    void chkSkip_Click();
    void chkKeyBeep_Click();

    // --- trunking view, speed enhancement ------------------------------------------------
    void Option7_Click();
    void Option8_Click();
    void MSBank_Click(int index);
    void Option5_Click();
    void Option6_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // --- compact view and About box (form2_views.cpp) --------------------------------------
    void mnuQV_Click();
    void mnuAbout_Click();

    // --- front panel ---------------------------------------------------------------------
    void Label1_Click();
    void Label1_MouseDown(int button);
    void Label2_Click();
    void Label3_Click();
    void Label4_MouseDown(int button);
    void Label5_Click();
    void Label6_MouseDown(int button);
    void Label8_Click();
    void Label9_Click();
    void Label10_Click();
    void Label12_Click();
    void Label13_Click();
    void Label14_Click();
    void Label15_Click();
    void Label16_Click();
    void Label17_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();
    void Label25_MouseDown(int button);
    void Label26_Click();

    // The digit keys' bank or talkgroup scan list toggle: the letter of the
    // digit ("A" for 1 ... "J" for 0) switched on or off with "SB" (active
    // banks) or "IS" (scan lists), by the trunking view.
    void ToggleBankOrList(int digit);

    // --- saved searches and search limits (form2_searches.cpp) ---------------------------
    QAction* mnuSLSearch;   // pop-up of the saved-search list: "&Search " and the name
    QAction* mnuSLDelete;   // "&Delete Search"
    void Command4_Click();
    void Command4_KeyPress(int& keyAscii);
    void List3_DblClick();
    void List3_MouseDown(int button);
    void mnuSLSearch_Click();
    void mnuSLDelete_Click();
    void LLimit_GotFocus();
    void Ulimit_GotFocus();
    void LLimit_KeyPress(int& keyAscii);
    void Ulimit_KeyPress(int& keyAscii);

    // --- keyboard map (form2_keyboard.cpp) -----------------------------------------------
    void SSTab1_KeyPress(int& keyAscii) override;

private:
    // form2_keyboard.cpp: the controls that pass their keys to the map.
    void connectKeyboard();

    void buildSavedSearches();
    SavedSearches* savedSearches_ = nullptr;

    void buildDisplay();
    void buildPanelKeys();
    void buildTabs();
    void buildMenus();
    void connectProcedures();
    void connectMenus();
    void connectGrids();
    void connectSelectors();
    FrequencyFiles::Console frequencyFiles();

    // Tick steps.
    void RecordingStep();
    void DisplayLight();
    void Dispatch();
    // The trunked displays (form2_trunk.cpp).
    void TrunkDisplay();
    void ProgramFrequencies();   // MD06, MD07
    void SystemTypePrompt();     // MD08
    void TalkgroupSearch();      // MD09, MD10, MD15, MD16: the preparation, then the loop
    void TrunkIdLoop();
    void IdCommon();             // MD11, MD12, MD17, MD18
    // The reported ID's other form and fleet prefix, by the scanner's ID form.
    TrunkIds::OtherForms IdConversion(const QString& id);
    // Tags the talkgroup from the bank of channel row `row`; gives that bank.
    int TrunkIdLookup(int row, const QString& id, const TrunkIds::OtherForms& forms);

    // Panel helpers.
    void KeyBeep();
    // A key command with the panel's extra carriage return.
    QString PanelCommand(const QString& code);
    // A command of the user's keys has gone out: one that sets the banks or
    // the mode lets what a cut-off run still owes this scanner lapse.
    void KeyWentOut(const QString& command);
    void PlainKey(const QString& code);
    void DigitKey(int digit);
    // Shows the search skip memory dialog, modeless.
    void ShowSearchSkipMemory();

    // Option switches: box k (1..7) changed.
    void OptionSwitchClick(int k);
    QCheckBox* OptionBox(int k) const;

    // form2_speed.cpp
    BankCycle SpeedEnhancement();

    // form2_views.cpp: the compact view and the About box from the menus.
    void connectViews();
protected:
    void closeDevices() override;
};
