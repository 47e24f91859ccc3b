// The BC245XLT front panel, pressed with the mouse: the key commands with
// their extra carriage return, the held forms, number entry with its "."
// rule, and the digit keys' bank and scan list toggles.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc245xlt/frontpanel.h"
#include "consoles.h"
#include "link/module1.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace testing;

namespace {

// Opens the BC245 console and returns it as its Form2 type.
Form2* openForm2()
{
    return openConsole<Form2>(QStringLiteral("BC245"));
}

// The mode as the last tick left it, in the global and in the hidden label.
void setMode(Form2* c, const QString& code)
{
    Module1::Mode = code;
    c->mode->setText(code);
}

// Collects the letters of the bank bars now shown, index 0 as A through index 9 as J, into one
// string; bars 0, 2 and 4 shown give {"ACE"}, a one-item list to compare with a row's letters.
QStringList bars(const Form2* c)
{
    QString on;
    for (int k = 0; k < 10; ++k)
        if (!c->Bankltr[k]->isHidden())
            on += QChar('A' + k);
    return {on};
}

} // namespace

class TestBc245Panel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandKeys_data();
    void commandKeys();
    void numberEntry_data();
    void numberEntry();
    void digitRefused();
    void dotWithoutNumber();
    void bankToggles_data();
    void bankToggles();
    void noBeepWhenBoxCleared();
    void keysDriveTheDisplay();

private:
    // Presses a key with a mouse button, as the user does: a left click
    // gives the press and the click, other buttons only the press.
    void press(const QString& key, Qt::MouseButton button = Qt::LeftButton);

    // Created and dropped per row in init and cleanup; c_ is not owned here and is only nulled on
    // cleanup.
    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
    std::unique_ptr<BeepCounter> beeps_;
    Form2* c_ = nullptr;
};

void TestBc245Panel::initTestCase()
{
    // Registered once for the whole class, before any row opens a console.
    RegisterConsoles();
}

void TestBc245Panel::init()
{
    // Clears the program's shared state before each row opens its own console.
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
    sim_ = startSim(sim::Model::BC245);
    QVERIFY(sim_);
    c_ = openForm2();
    QVERIFY(c_);
    // Key presses beep only while this box is ticked; the rows count on its default being on.
    QVERIFY(c_->chkKeyBeep->isChecked());
    // Drops what opening sent, so each row sees only the commands of its own presses.
    sim_->clearCommands();
    // Made after the console is open, so the count holds only beeps from the row's presses.
    beeps_ = std::make_unique<BeepCounter>();
}

void TestBc245Panel::cleanup()
{
    c_ = nullptr;
    beeps_.reset();
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

void TestBc245Panel::press(const QString& key, Qt::MouseButton button)
{
    // Digit keys, the dot, E, SCAN and L/O map to their label object names; any other key is taken
    // as an object name itself, so press("Label6") finds Label6.
    static const QHash<QString, QString> legends = {
        {"1", "Label8"},  {"2", "Label9"},   {"3", "Label10"},  {"4", "Label12"}, {"5", "Label13"},
        {"6", "Label14"}, {"7", "Label15"},  {"8", "Label16"},  {"9", "Label17"}, {"0", "Label19"},
        {".", "Label18"}, {"E", "Label20"},  {"SCAN", "Label2"}, {"L/O", "Label25"}};
    auto* k = c_->findChild<PanelKey*>(legends.value(key, key));
    // A key not found fails the row with its name.
    QVERIFY2(k, qPrintable(key));
    QTest::mouseClick(k, button);
}

void TestBc245Panel::commandKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("lines");   // on the wire; "" is the extra carriage return
    QTest::addColumn<bool>("keyEntry");
    QTest::addColumn<QString>("keyEntryText");
    QTest::addColumn<bool>("trunkBankSelected");
    QTest::addColumn<int>("beeps");
    // Held as ints because the button column is an int; the test casts back to Qt::MouseButton.
    const int L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    // A key command as the scanner receives it: the command line, then the empty line of the extra
    // carriage return.
    auto sent = [](const char* code) { return QStringList{code, ""}; };

    // Each of these keys, clicked in MD01, sends its code, ends number entry and empties its text,
    // keeps the trunk bank selection and beeps once.
    const QList<QPair<const char*, const char*>> plain = {{"Label2", "KEY00"},  {"Label3", "KEY01"},
                                                           {"Label5", "KEY10"},  {"Label21", "KEY08"},
                                                           {"Label22", "KEY09"}, {"Label23", "KEY07"},
                                                           {"Label24", "KEY12"}, {"Label26", "KEY11"}};
    for (const auto& [key, code] : plain)
        QTest::newRow(code) << key << L << "MD01" << sent(code) << false << "" << true << 1;
    // The light key keeps KeyEntry on but empties the entered text.
    QTest::newRow("light key: number goes on") << "Label1" << L << "MD01" << sent("KEY14") << true << "" << true << 1;
    // The right button sends the held form with an H suffix; held, the light key does not beep.
    QTest::newRow("light key held: no beep") << "Label1" << R << "MD01" << sent("KEY14H") << true << "" << true << 0;
    QTest::newRow("PRI") << "Label6" << L << "MD01" << sent("KEY05") << false << "" << true << 1;
    QTest::newRow("PRI held") << "Label6" << R << "MD01" << sent("KEY05H") << false << "" << true << 1;
    // The middle button on PRI sends the plain form, not the held one.
    QTest::newRow("PRI middle button") << "Label6" << M << "MD01" << sent("KEY05") << false << "" << true << 1;
    QTest::newRow("TRNK") << "Label4" << L << "MD01" << sent("KEY13") << false << "" << true << 1;
    QTest::newRow("TRNK held clears the bank selection")
        << "Label4" << R << "MD01" << sent("KEY13H") << false << "" << false << 1;
    QTest::newRow("L/O") << "Label25" << L << "MD02" << sent("KEY06") << false << "" << true << 1;
    // On L/O the middle button also gives the held form, here with no extra carriage return, and
    // the entered text stays.
    QTest::newRow("L/O middle in MD01: held, single CR")
        << "Label25" << M << "MD01" << QStringList{"KEY06H"} << false << "12" << true << 1;
    QTest::newRow("L/O held in MD06") << "Label25" << R << "MD06" << QStringList{"KEY06H"} << false << "12" << true
                                      << 1;
    // The skip memory window opens and reads its list slot by slot; no key is sent.
    const QStringList skipSlots{"SS01", "SS02", "SS03", "SS04"};
    const QStringList idSlots{"IL001", "IL002", "IL003"};
    // MD02 reads the four skip slots SS01 to SS04; MD11 and MD18 read the ID slots IL001 to IL003.
    for (const char* dialogMode : {"MD02", "MD11", "MD18"})
        QTest::newRow(qPrintable(QString("L/O held in %1: skip memory, no key sent").arg(dialogMode)))
            << "Label25" << R << dialogMode << (QString(dialogMode) == "MD02" ? skipSlots : idSlots) << false << "12"
            << true << 1;
    QTest::newRow("E") << "Label20" << L << "MD01" << sent("KEY04") << false << "" << true << 1;
    // In MD11 and MD00 E sends nothing and leaves the entry state as the row set it.
    QTest::newRow("E in MD11 only beeps") << "Label20" << L << "MD11" << QStringList() << true << "12" << true << 1;
    QTest::newRow("E in MD00 only beeps") << "Label20" << L << "MD00" << QStringList() << true << "12" << true << 1;
}

void TestBc245Panel::commandKeys()
{
    QFETCH(QString, key);
    QFETCH(int, button);
    QFETCH(QString, mode);
    QFETCH(QStringList, lines);
    QFETCH(bool, keyEntry);
    QFETCH(QString, keyEntryText);
    QFETCH(bool, trunkBankSelected);
    QFETCH(int, beeps);
    setMode(c_, mode);
    // Every row starts with a number being entered, text "12" and a trunk bank selected, so each
    // row shows which of these its key clears.
    Module1::KeyEntry = true;
    Module1::KeyEntryText = "12";
    Module1::TrunkBankSelected = true;

    press(key, static_cast<Qt::MouseButton>(button));
    // The extra carriage return reaches the scanner after the reply has come back.
    QTRY_COMPARE_WITH_TIMEOUT(toQt(sim_->lines()), lines, 2000);
    QCOMPARE(Module1::KeyEntry, keyEntry);
    QCOMPARE(Module1::KeyEntryText, keyEntryText);
    QCOMPARE(Module1::TrunkBankSelected, trunkBankSelected);
    QCOMPARE(beeps_->count, beeps);
    // No key raises a prompt.
    QVERIFY(prompts_->requests.isEmpty());
}

void TestBc245Panel::numberEntry_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("commands");
    // Each dot sends KEY03 and then an AT query; only the first dot goes into the number shown, so
    // 1 2 . . 5 shows 12.5.
    QTest::newRow("second dot sent, not shown")
        << "MD01" << QStringList{"1", "2", ".", ".", "5"} << "12.5"
        << QStringList{"KEY02 1", "KEY02 2", "KEY03", "AT", "KEY03", "AT", "KEY02 5"};
    // In MD12 the dot is shown as a dash.
    QTest::newRow("MD12 separates a talkgroup ID") << "MD12" << QStringList{"1", ".", "2"} << "1-2"
                                                   << QStringList{"KEY02 1", "KEY03", "AT", "KEY02 2"};
    QTest::newRow("MD10 keeps the dot") << "MD10" << QStringList{"1", ".", "2"} << "1.2"
                                        << QStringList{"KEY02 1", "KEY03", "AT", "KEY02 2"};
    // SCAN in between ends the number, so the next digit starts a new one.
    QTest::newRow("after SCAN a new number") << "MD01" << QStringList{"1", "2", "SCAN", "3"} << "3"
                                             << QStringList{"KEY02 1", "KEY02 2", "KEY00", "KEY02 3"};
    // A held L/O in MD02 reads the skip slots without ending the number.
    QTest::newRow("after held L/O in MD02 the number goes on")
        << "MD02" << QStringList{"1", "L/O right", "2"} << "12"
        << QStringList{"KEY02 1", "SS01", "SS02", "SS03", "SS04", "KEY02 2"};
}

void TestBc245Panel::numberEntry()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, keys);
    QFETCH(QString, number);
    QFETCH(QStringList, commands);
    setMode(c_, mode);
    for (const QString& k : keys) {
        // "L/O right" stands for a right-button press on L/O; any other item is a left click.
        if (k == "L/O right")
            press("L/O", Qt::RightButton);
        else
            press(k);
    }
    QCOMPARE(Module1::KeyEntryText, number);
    QCOMPARE(c_->Frequency->text(), number);
    QVERIFY(Module1::KeyEntry);
    QVERIFY(Module1::TrunkBankSelected);
    QCOMPARE(toQt(sim_->commands()), commands);
    // Every key command went with its extra carriage return; the "AT" query
    // and the skip memory's reads did not.
    QStringList expectedLines;
    for (const QString& cmd : commands)
        expectedLines << cmd << (cmd == "AT" || cmd.startsWith("SS") ? QStringList() : QStringList{""});
    QTRY_COMPARE_WITH_TIMEOUT(toQt(sim_->lines()), expectedLines, 2000);
}

void TestBc245Panel::digitRefused()
{
    setMode(c_, "MD01");
    // The scanner refuses digit 5 with ERR.
    sim_->setReply("KEY02 5", "ERR");
    press("1");
    // Cleared here so the checks below show that the refused press still sets both flags again,
    // while the text stays "1" with no 5 added.
    Module1::KeyEntry = false;
    Module1::TrunkBankSelected = false;
    press("5");
    QCOMPARE(Module1::KeyEntryText, QString("1"));
    QCOMPARE(c_->Frequency->text(), QString("1"));
    QVERIFY(Module1::KeyEntry);
    QVERIFY(Module1::TrunkBankSelected);
}

void TestBc245Panel::dotWithoutNumber()
{
    setMode(c_, "MD01");
    // With no number entered, the dot must leave this frequency as shown.
    c_->Frequency->setText("146.5200");
    // Attenuator on: the dot sends KEY03, its carriage return, then AT, and the reply shows the
    // Att label.
    sim_->update([](sim::ScannerState& s) { s.bc245.attenuator = true; });
    press(".");
    QCOMPARE(toQt(sim_->lines()), (QStringList{"KEY03", "", "AT"}));
    QVERIFY(!c_->Att->isHidden());
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));
    QVERIFY(!Module1::KeyEntry);
    QCOMPARE(Module1::KeyEntryText, QString());
    // Turned off, the next dot hides the label again.
    sim_->update([](sim::ScannerState& s) { s.bc245.attenuator = false; });
    press(".");
    QVERIFY(c_->Att->isHidden());
}

void TestBc245Panel::bankToggles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("scanlists");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("after");   // the letters on afterwards
    // The scanner starts with banks and lists ACE; a key toggles its bank: 3 removes C, 2 appends
    // B as "SB ACEB", which the scanner keeps sorted as ABCE, and 0 stands for bank 10, J.
    QTest::newRow("key 3 turns bank 3 off") << "MD00" << false << "3" << QStringList{"SB", "SB AE"} << "AE";
    QTest::newRow("key 2 turns bank 2 on, appended") << "MD00" << false << "2" << QStringList{"SB", "SB ACEB"}
                                                     << "ABCE";
    QTest::newRow("key 0 is bank 10") << "MD00" << false << "0" << QStringList{"SB", "SB ACEJ"} << "ACEJ";
    // With scan lists chosen the toggle uses IS in place of SB.
    QTest::newRow("scan lists in MD11") << "MD11" << true << "3" << QStringList{"IS", "IS AE"} << "AE";
    QTest::newRow("banks in MD17") << "MD17" << false << "5" << QStringList{"SB", "SB AC"} << "AC";
    QTest::newRow("scan lists in MD00") << "MD00" << true << "1" << QStringList{"IS", "IS CE"} << "CE";
}

void TestBc245Panel::bankToggles()
{
    QFETCH(QString, mode);
    QFETCH(bool, scanlists);
    QFETCH(QString, key);
    QFETCH(QStringList, commands);
    QFETCH(QString, after);
    // Both the simulator and the console's own copy of the mode are set.
    sim_->setMode(mode.toStdString());
    sim_->update([](sim::ScannerState& s) {
        s.bc245.banks = "ACE";
        s.bc245.lists = "ACE";
    });
    // Option7 picks scan lists; unticked, Option8 stays checked for banks.
    if (scanlists)
        c_->Option7->click();
    QCOMPARE(c_->Option8->isChecked(), !scanlists);
    setMode(c_, mode);
    // An entered number that the toggle must leave alone.
    Module1::KeyEntryText = "7";
    sim_->clearCommands();

    press(key);
    QCOMPARE(toQt(sim_->commands()), commands);
    // Bank and list commands carry no extra carriage return.
    QVERIFY(!toQt(sim_->lines()).contains(QString()));   // one carriage return each
    QCOMPARE(QString::fromStdString(scanlists ? sim_->state().bc245.lists : sim_->state().bc245.banks), after);
    QVERIFY(!Module1::KeyEntry);
    QVERIFY(!Module1::TrunkBankSelected);
    QCOMPARE(Module1::KeyEntryText, QString("7"));
    QCOMPARE(beeps_->count, 1);

    if (mode == "MD00" && !scanlists) {
        c_->runTick();   // the bars follow the scanner's banks
        QCOMPARE(bars(c_), QStringList{after});
    }
}

void TestBc245Panel::noBeepWhenBoxCleared()
{
    // The box starts ticked, so this click clears it.
    c_->chkKeyBeep->click();
    setMode(c_, "MD01");
    // Left clicks on SCAN, E, a digit, the dot and the light key, then a held PRI and a middle
    // L/O: none may beep.
    for (const char* k : {"Label2", "Label20", "Label8", "Label18", "Label1"})
        press(k);
    press("Label6", Qt::RightButton);
    press("Label25", Qt::MiddleButton);
    QCOMPARE(beeps_->count, 0);
}

void TestBc245Panel::keysDriveTheDisplay()
{
    // A first tick shows the scanner's frequency and the Scan indicator.
    c_->runTick();
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));
    QVERIFY(!c_->Scan->isHidden());

    press("Label22");   // SRCH
    c_->runTick();
    QCOMPARE(c_->Frequency->text(), QString("Searching"));
    QVERIFY(!c_->Search->isHidden());
    press("Label23");   // HOLD
    c_->runTick();
    QVERIFY(!c_->Hold->isHidden());
    QCOMPARE(c_->Frequency->text(), QString("146.5200"));
    press("Label1");    // the light
    c_->runTick();
    // With the light on the display turns this green.
    QCOMPARE(BackColor(c_->Display), QColor(128, 255, 128));
    press("Label3");    // MAN
    c_->runTick();
    QCOMPARE(Module1::Mode, QString("MD01"));
    // MAN from the scan stops on channel 1.
    QCOMPARE(c_->Channel->text(), QString("1"));
    press("Label6");    // PRI
    c_->runTick();
    QVERIFY(!c_->Pri->isHidden());
}

KELMORA_TEST_MAIN(TestBc245Panel)
#include "test_bc245_panel.moc"
