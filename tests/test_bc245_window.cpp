// The BC245XLT console window: its controls, its start-up with the read-back
// of the scanner's on/off settings, the option switches, the link settings
// and the closing.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc245xlt/frontpanel.h"
#include "consoles.h"
#include "widgets/combobox.h"
#include "widgets/flexgrid.h"
#include "link/module1.h"
#include "link/settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

using namespace testing;

namespace {

// The seven queries the load sends to read the scanner's on/off settings, in the order they go
// out. When a setting reads on, the same letters with "N" appended follow its query, for example
// "AT" then "ATN", as startupOrder_data shows.
const QStringList kOptionQueries = {"FI", "BT", "AT", "AL", "AF", "MU", "TD"};

// Opens the console registered under "BC245" as a Form2. Every caller checks the pointer with
// QVERIFY before using it.
Form2* openForm2()
{
    return openConsole<Form2>(QStringLiteral("BC245"));
}

// A label, a button or a group box each gives its caption. Check boxes and radio buttons are
// QAbstractButtons, so they take the button branch. Any other widget yields "<no text>", which no
// row of controls_data expects, so a control of an unexpected kind fails the comparison.
QString designText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return QStringLiteral("<no text>");
}

} // namespace

// Tests run between init and cleanup. Both reset the program state, so settings, prompt answers
// and Module1 flags left by one test never reach the next.
class TestBc245Window : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void controlArraysAndDisplayAtDesign();
    void fitsTheScreen();

    void startupOrder_data();
    void startupOrder();
    void firstStartDefaults();
    void savedSettingsRestored();
    void startupWithoutScanner_data();
    void startupWithoutScanner();
    void missingSearchList();

    void optionSwitches_data();
    void optionSwitches();
    void timeoutThenConnect();
    void comOption();
    void baudRateNotConfirmed();
    void skipAndKeyBeepBoxes();

    void closing_data();
    void closing();

private:
    // Records each prompt the window raises and hands out answers queued with answerNext. It is
    // rebuilt in init, so requests starts empty, and several tests assert exactly that.
    std::unique_ptr<PromptRecorder> prompts_;
};

void TestBc245Window::initTestCase()
{
    // Registration happens once for the whole run, not once per test.
    RegisterConsoles();
}

void TestBc245Window::init()
{
    resetProgram();
    // The search list is present by default; missingSearchList clears this flag itself before it
    // opens the window.
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestBc245Window::cleanup()
{
    // Teardown runs in the reverse of init's order: the recorder goes first, then the program
    // state.
    prompts_.reset();
    resetProgram();
}

void TestBc245Window::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Captions repeat, for example Command1 and Command2 both read "Clear List" and Label45 and
    // Label47 both read "Select Bank:". The rows are therefore keyed by object name rather than by
    // text.
    const QList<QPair<const char*, const char*>> rows = {
        {"Frequency", "888.8888"}, {"Channel", "888"}, {"Alpha", ""}, {"mode", "mode"}, {"TrunkType", ""},
        {"Scan", "SCAN"}, {"Hold", "HOLD"}, {"Search", "SEARCH"}, {"Trunk", "TRUNK"}, {"LO", "L/O"},
        {"Pri", "PRI"}, {"Dly", "DLY"}, {"Data", "DATA"}, {"Att", "ATT"}, {"Police", "SERVICE SEARCH ON"},
        {"Label1", ""}, {"Label2", "SCAN"}, {"Label3", "MAN"}, {"Label4", "TRNK"}, {"Label5", "SVC"},
        {"Label6", "PRI"}, {"Label8", "1"}, {"Label9", "2"}, {"Label10", "3"}, {"Label12", "4"},
        {"Label13", "5"}, {"Label14", "6"}, {"Label15", "7"}, {"Label16", "8"}, {"Label17", "9"},
        {"Label18", "."}, {"Label19", "0"}, {"Label20", "E"}, {"Label21", "LIMIT"}, {"Label22", "SRCH"},
        {"Label23", "HOLD"}, {"Label24", "DLY"}, {"Label25", "L/O"}, {"Label26", "DATA"},
        {"Label45", "Select Bank:"}, {"Label47", "Select Bank:"}, {"Label46", "Scanlist:"},
        {"Frame1", "COM Port"}, {"Option1", "COM 1"}, {"Option2", "COM 2"}, {"Option3", "COM 3"},
        {"Option4", "COM 4"}, {"Label66", "Baud Rate"}, {"Command3", "Connect"},
        {"Frame2", "Speed Enhancement"}, {"Option5", "On"}, {"Option6", "Off"}, {"Label63", "Banks:"},
        {"Frame3", "BC245XLT Options"}, {"Check1", "EDACS Decimal Mode"}, {"Check2", "Auto Light Mode"},
        {"Check3", "Attenuator On"}, {"Check4", "Status Bit On"}, {"Check5", "Frequency ID On"},
        {"Check6", "Speaker Mute"}, {"Check7", "Tone Detection On"}, {"chkRecord", "Record Output to File"},
        {"chkKeyBeep", "Beep When Key is Pressed"}, {"Command4", "Save Search As.."},
        {"Label67", "Lower Limit:"}, {"Label68", "Upper Limit:"}, {"Label48", "When Trunking, View:"},
        {"Option8", "Active Banks"}, {"Option7", "Scanlists"}, {"Label49", "Conventional Search Hits"},
        {"Label50", "Trunked Search Hits"}, {"Command1", "Clear List"}, {"Command2", "Clear List"},
        {"chkSkip", "Skip Found Frequencies/ Talkgroup ID's"}};
    // Each row's tag is the control's object name, so a failure names the control.
    for (const auto& [name, text] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
}

void TestBc245Window::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Built directly rather than through openForm2, so only the controls the constructor lays out
    // are examined.
    Form2 w;
    const QList<QWidget*> found = w.findChildren<QWidget*>(name);
    // Exactly one widget must carry the name, so a duplicated or renamed object fails before its
    // caption is compared.
    QCOMPARE(found.size(), 1);
    QCOMPARE(designText(found.first()), text);
}

void TestBc245Window::controlArraysAndDisplayAtDesign()
{
    Form2 w;
    // The widget's name doubles as the failure message, so a missing control names itself.
    for (const char* name : {"Display", "lighton", "lightoff", "Keylock", "MSFlexGrid1", "MSFlexGrid2", "LLimit",
                             "Ulimit", "List1", "List2", "List3", "SSTab1", "Combo1", "Combo2", "Combo3", "Combo4"})
        QVERIFY2(w.findChild<QWidget*>(name), name);

    // Bank is an array of eleven labels sharing one object name. The "Index" property matches the
    // array slot; slots 0 to 9 read "1" to "10" and slot 10 reads "BANK".
    const QList<QLabel*> banks = w.findChildren<QLabel*>("Bank");
    QCOMPARE(banks.size(), 11);
    for (int k = 0; k < 11; ++k) {
        QCOMPARE(w.Bank[k]->property("Index").toInt(), k);
        QCOMPARE(w.Bank[k]->text(), k < 10 ? QString::number(k + 1) : QString("BANK"));
        QVERIFY(!w.Bank[k]->isHidden());
    }
    QCOMPARE(w.findChildren<QLabel*>("Bankltr").size(), 10);
    QCOMPARE(w.findChildren<QCheckBox*>("MSBank").size(), 10);

    // Tabs in order: Station Program, Trunked Data, Options, Search Results. startupOrder later
    // expects index 2, the Options tab.
    QCOMPARE(w.SSTab1->count(), 4);
    const QStringList tabs = {"Station Program", "Trunked Data", "Options", "Search Results"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.SSTab1->tabText(i), tabs[i]);
    QStringList rates;
    for (int i = 0; i < w.Combo1->count(); ++i)
        rates << w.Combo1->itemText(i);
    QCOMPARE(rates, (QStringList{"2400", "4800", "9600", "19200"}));
    // The three bank selectors each hold ten entries, and the tenth reads "10".
    for (ComboBox* c : {w.Combo2, w.Combo3, w.Combo4}) {
        QCOMPARE(c->count(), 10);
        QCOMPARE(c->itemText(9), QString("10"));
    }

    // The display as it opens: lit, every annunciator off, the light colours held apart.
    QCOMPARE(BackColor(w.Display), QColor(128, 255, 128));
    // Both light swatches exist at design but stay hidden. lighton matches the lit display's
    // green, and lightoff is grey.
    QCOMPARE(BackColor(w.lighton), QColor(128, 255, 128));
    QCOMPARE(BackColor(w.lightoff), QColor(192, 192, 192));
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.lighton, w.lightoff, w.mode, w.Scan, w.Hold, w.Search,
                                                           w.Trunk, w.LO, w.Pri, w.Dly, w.Data, w.Keylock, w.Att,
                                                           w.Police})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    // Option1 is COM 1, Option8 is Active Banks and Option6 is speed enhancement Off. Option5 (On)
    // starts disabled; savedSettingsRestored shows it enabled once SpeedE banks are saved.
    QVERIFY(w.Option1->isChecked());
    QVERIFY(w.Option8->isChecked());
    QVERIFY(w.Option6->isChecked() && !w.Option5->isEnabled());
    QVERIFY(!w.Scantimer.isActive());
    // Polling runs every 25 ms once started. Timer1 fires every second, and Timer2 every two
    // seconds but idle at design.
    QCOMPARE(w.Scantimer.interval(), 25);
    QCOMPARE(w.Timer1.interval(), 1000);
    QCOMPARE(w.Timer2.interval(), 2000);
    QVERIFY(!w.Timer2.isActive());
}

void TestBc245Window::fitsTheScreen()
{
    // The window must be usable on a 1280 x 800 screen.
    Form2 w;
    w.show();
    QVERIFY(w.width() <= 1280);
    // The window and its minimum size hint are both held to 760 pixels high, 40 less than the
    // screen's 800.
    QVERIFY(w.height() <= 760);
    QVERIFY(w.minimumSizeHint().width() <= 1280);
    QVERIFY(w.minimumSizeHint().height() <= 760);
}

void TestBc245Window::startupOrder_data()
{
    QTest::addColumn<QStringList>("on");          // settings the scanner has on
    QTest::addColumn<QStringList>("loadCommands");
    QTest::addColumn<QStringList>("ticked");      // the boxes ticked afterwards
    QTest::addColumn<QStringList>("firstTick");

    // One poll in the simulator's default mode: the eight-command frame of SI to MD, then "SB",
    // "MA" and "PC A". All rows share it, except "all on".
    const QStringList tick = {"SI", "LL", "LU", "LO", "PR", "DL", "LT", "MD", "SB", "MA", "PC A"};
    QTest::newRow("all off") << QStringList() << kOptionQueries << QStringList() << tick;
    QTest::newRow("attenuator and mute on")
        << QStringList{"AT", "MU"} << QStringList{"FI", "BT", "AT", "ATN", "AL", "AF", "MU", "MUN", "TD"}
        << QStringList{"Check3", "Check6"} << tick;
    // Auto light ticks Check2, and the tick then drives the light first.
    QStringList lightTick = tick;
    // Inserting at index 6 puts "LTN" just before the frame's "LT", so the list reads "DL", "LTN",
    // "LT".
    lightTick.insert(6, "LTN");
    // Each query is echoed with "N", and the ticked boxes follow query order: FI to Check5, BT to
    // Check4, AT to Check3, AL to Check2, AF to Check1, MU to Check6, TD to Check7.
    QTest::newRow("all on")
        << kOptionQueries
        << QStringList{"FI", "FIN", "BT", "BTN", "AT", "ATN", "AL", "ALN", "AF", "AFN", "MU", "MUN", "TD", "TDN"}
        << QStringList{"Check5", "Check4", "Check3", "Check2", "Check1", "Check6", "Check7"} << lightTick;
}

void TestBc245Window::startupOrder()
{
    QFETCH(QStringList, on);
    QFETCH(QStringList, loadCommands);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, firstTick);
    auto s = startSim(sim::Model::BC245);
    QVERIFY(s);
    // Each of the seven query letters in `on` turns on the matching flag in the simulator's BC245
    // state before the window opens.
    s->update([&](sim::ScannerState& st) {
        sim::Bc245State& b = st.bc245;
        b.frequencyId = on.contains("FI");
        b.statusBit = on.contains("BT");
        b.attenuator = on.contains("AT");
        b.autoLight = on.contains("AL");
        b.edacsDecimal = on.contains("AF");
        b.mute = on.contains("MU");
        b.toneDetect = on.contains("TD");
    });

    Form2* c = openForm2();
    QVERIFY(c);
    // The load switches the polling on before it yields, so a tick may
    // follow its queries; a tick begins with "SI", which the load never sends.
    const QStringList sent = toQt(s->commands());
    // If no tick has run, "SI" is absent, indexOf returns -1 and mid(0, -1) yields the whole log.
    // One comparison therefore covers both cases.
    QCOMPARE(sent.mid(0, sent.indexOf("SI")), loadCommands);
    // The option reads and their echoes go with a single carriage return.
    QVERIFY(!toQt(s->lines()).contains(QString()));
    for (QCheckBox* box : {c->Check1, c->Check2, c->Check3, c->Check4, c->Check5, c->Check6, c->Check7})
        QCOMPARE(box->isChecked(), ticked.contains(box->objectName()));
    // The ATT annunciator shows exactly when the attenuator was read back as on.
    QCOMPARE(!c->Att->isHidden(), on.contains("AT"));
    QCOMPARE(c->SSTab1->currentIndex(), 2);
    QVERIFY(prompts_->requests.isEmpty());

    // The log is cleared so the tick run by hand is compared alone.
    s->clearCommands();
    c->runTick();
    QCOMPARE(toQt(s->commands()), firstTick);
}

void TestBc245Window::firstStartDefaults()
{
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    QVERIFY(c->isVisible());
    QCOMPARE(c->windowTitle(), QString("Kelmora - Untitled"));
    QVERIFY(c->Option1->isChecked());
    QCOMPARE(c->MSComm1.CommPort(), 1);
    QCOMPARE(c->MSComm1.Settings(), QString("9600,n,8,1"));
    QVERIFY(c->MSComm1.PortOpen());
    QCOMPARE(c->Combo1->currentText(), QString("9600"));
    QCOMPARE(c->Combo3->currentText(), QString("1"));
    QCOMPARE(c->Combo4->currentText(), QString("1"));
    QCOMPARE(c->Combo2->currentText(), QString("1"));
    QVERIFY(c->Option8->isChecked());
    QVERIFY(c->chkKeyBeep->isChecked());
    // Keybeep becomes "1" even though nothing was saved before, while TrunkedView is still left
    // unset.
    QCOMPARE(GetSetting("Options", "Keybeep", "unset"), QString("1"));   // stored again by its procedure
    QCOMPARE(GetSetting("BC245", "TrunkedView", "unset"), QString("unset"));
    QCOMPARE(c->MSFlexGrid1->TextMatrix(0, 0), QString("Channel"));
    // Columns 5 and 6 of the station grid start at zero width.
    QCOMPARE(c->MSFlexGrid1->ColWidth(5), 0);
    QCOMPARE(c->MSFlexGrid1->ColWidth(6), 0);
    QCOMPARE(c->MSFlexGrid1->TextMatrix(300, 0), QString("300"));
    QCOMPARE(c->MSFlexGrid2->TextMatrix(0, 0), QString("Bank: Ch."));
    // Row 1000 is the last of ten banks of 100 rows; the trunk tests place bank 2 at rows 101 to
    // 200.
    QCOMPARE(c->MSFlexGrid2->TextMatrix(1000, 0), QString("Bank J: J10"));
    QCOMPARE(Module1::CtcssTone[12], QString("100.0"));
    QVERIFY(c->Timer1.isActive());
    QVERIFY(prompts_->requests.isEmpty());
}

void TestBc245Window::savedSettingsRestored()
{
    // COM 1 is pointed at a device that does not exist, while the simulator listens on COM 2. An
    // open port therefore proves the saved "2" was used.
    qputenv("KELMORA_COM1", "/dev/kelmora-no-such-port");
    auto s = startSim(sim::Model::BC245, 2);
    QVERIFY(s);
    SaveSetting("Options", "COM", "2");
    SaveSetting("BC245", "Baudrate", "19200");
    SaveSetting("BC245", "TrunkedView", "False");
    SaveSetting("BC245", "LastFreqFile", "/home/user/county.kff");
    // SpeedE keys "1" and "3" tick MSBank[1] and MSBank[3], as the loop below checks.
    SaveSetting("SpeedE", "1", "1");
    SaveSetting("SpeedE", "3", "1");
    SaveSetting("Options", "Keybeep", "0");

    Form2* c = openForm2();
    QVERIFY(c);
    QVERIFY(prompts_->requests.isEmpty());   // no baud-rate question at start-up
    QCOMPARE(c->Combo1->currentText(), QString("19200"));
    QVERIFY(c->Option2->isChecked());
    QCOMPARE(c->MSComm1.CommPort(), 2);
    QCOMPARE(c->MSComm1.Settings(), QString("19200,n,8,1"));
    QVERIFY(c->MSComm1.PortOpen());
    QCOMPARE(GetSetting("Options", "COM", ""), QString("2"));
    // The option reads went to COM 2 (a tick may follow once the timer runs).
    QCOMPARE(toQt(s->commands()).mid(0, 7), kOptionQueries);

    // TrunkedView "False" selects Scanlists (Option7) instead of Active Banks.
    QVERIFY(c->Option7->isChecked());
    QVERIFY(!c->Option8->isChecked());
    QCOMPARE(GetSetting("BC245", "TrunkedView", ""), QString("False"));
    // The title carries the LastFreqFile path.
    QCOMPARE(c->windowTitle(), QString("Kelmora - /home/user/county.kff"));
    for (int k = 0; k < 10; ++k)
        QCOMPARE(c->MSBank[k]->isChecked(), k == 1 || k == 3);
    QVERIFY(c->Option5->isEnabled());
    QVERIFY(!c->Timer2.isActive());
    QVERIFY(!c->chkKeyBeep->isChecked());
}

void TestBc245Window::startupWithoutScanner_data()
{
    QTest::addColumn<bool>("portExists");
    QTest::newRow("silent scanner") << true;
    QTest::newRow("no such port") << false;
}

void TestBc245Window::startupWithoutScanner()
{
    QFETCH(bool, portExists);
    std::unique_ptr<sim::ScannerSim> s;
    if (portExists) {
        s = startSim(sim::Model::BC245);
        sim::Faults f;
        // silentFrom = 1 leaves the very first command unanswered.
        f.silentFrom = 1;
        s->setFaults(f);
    } else {
        qputenv("KELMORA_COM1", "/dev/kelmora-no-such-port");
    }

    Module1::Model = QStringLiteral("BC245");
    // ShowConsole is called directly, with Model set first, and its result is held in a QPointer,
    // which reads null if the window is deleted.
    QPointer<ConsoleWindow> shown = Module1::ShowConsole(QStringLiteral("BC245"));
    auto* c = qobject_cast<Form2*>(shown.data());
    QVERIFY(c);
    if (s)
        QCOMPARE(toQt(s->commands()), QStringList{"FI"});   // the rest return at once on the closed port
    // Only the silent scanner raises the not-responding prompt; a port that fails to open raises
    // none here.
    QCOMPARE(prompts_->texts(), portExists ? QStringList{kNotResponding} : QStringList());
    // With no answers read, every option box stays unticked and ATT stays hidden.
    for (QCheckBox* box : {c->Check1, c->Check2, c->Check3, c->Check4, c->Check5, c->Check6, c->Check7})
        QVERIFY(!box->isChecked());
    QVERIFY(c->Att->isHidden());
    QVERIFY(!c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());   // started again at the end of the load
    c->Scantimer.stop();
}

void TestBc245Window::missingSearchList()
{
    setSearchListPresent(false);
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    // The missing search list is reported under its own title, yet the load goes on: the port
    // opens and the option queries still go out.
    QCOMPARE(prompts_->texts(),
             QStringList{"Searchlist.txt is missing! You should re-install Kelmora to replace this file."});
    QCOMPARE(prompts_->requests.first().title, QString("Search List Not Found"));
    QVERIFY(c->MSComm1.PortOpen());
    const QStringList sent = toQt(s->commands());
    QCOMPARE(sent.mid(0, sent.indexOf("SI")), kOptionQueries);   // a tick may follow
}

void TestBc245Window::optionSwitches_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("onCommand");
    QTest::addColumn<QString>("offCommand");
    QTest::newRow("EDACS decimal") << "Check1" << "AFN" << "AFF";
    QTest::newRow("auto light") << "Check2" << "ALN" << "ALF";
    QTest::newRow("attenuator") << "Check3" << "ATN" << "ATF";
    QTest::newRow("status bit") << "Check4" << "BTN" << "BTF";
    QTest::newRow("frequency ID") << "Check5" << "FIN" << "FIF";
    // Speaker mute is the only switch whose off command does not end in "F".
    QTest::newRow("speaker mute ends in A") << "Check6" << "MUN" << "MUA";
    QTest::newRow("tone detection") << "Check7" << "TDN" << "TDF";
}

void TestBc245Window::optionSwitches()
{
    QFETCH(QString, box);
    QFETCH(QString, onCommand);
    QFETCH(QString, offCommand);
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    auto* check = c->findChild<QCheckBox*>(box);
    QVERIFY(check);
    // The load's queries are cleared so that only the clicks' commands are compared.
    s->clearCommands();

    check->click();   // as the user ticks it
    QCOMPARE(toQt(s->commands()), QStringList{onCommand});
    // Only the attenuator box shows the ATT annunciator.
    QCOMPARE(!c->Att->isHidden(), box == "Check3");
    check->click();
    // The log is not cleared between clicks, so the second comparison holds both commands.
    QCOMPARE(toQt(s->commands()), (QStringList{onCommand, offCommand}));
    QVERIFY(c->Att->isHidden());
    // The scanner took both: its setting is off again, and the box says so at the next start.
    const sim::Bc245State st = s->state().bc245;
    // All seven flags are checked, not only the one switched, so a click that changes another
    // setting also fails.
    QVERIFY(!st.edacsDecimal && !st.autoLight && !st.attenuator && !st.statusBit && !st.frequencyId && !st.mute
            && !st.toneDetect);
}

void TestBc245Window::timeoutThenConnect()
{
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    // The polling timer is started by hand so the test can see the timeout stop it.
    c->Scantimer.start();
    sim::Faults f;
    f.silentFrom = 1;
    s->setFaults(f);
    s->clearCommands();

    c->runTick();
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QCOMPARE(toQt(s->commands()), QStringList{"SI"});   // the rest of the tick ran on the closed port
    QVERIFY(!c->Scantimer.isActive());
    QVERIFY(!c->MSComm1.PortOpen());

    s->clearFaults();
    s->clearCommands();
    // Connect reopens the port and restarts polling without raising a new prompt; the count stays
    // at the single timeout prompt.
    c->Command3->click();
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    // Polling stops again so that only the tick run by hand reaches the simulator.
    c->Scantimer.stop();
    c->runTick();
    QCOMPARE(toQt(s->commands()).mid(0, 2), (QStringList{"SI", "LL"}));
    // "146.5200" is the frequency the fault-free simulator reports.
    QCOMPARE(c->Frequency->text(), QString("146.5200"));
    QCOMPARE(prompts_->requests.size(), 1);
}

void TestBc245Window::comOption()
{
    auto s1 = startSim(sim::Model::BC245, 1);
    auto s2 = startSim(sim::Model::BC245, 2);
    // Sims listen on COM 1 and COM 2, and COM 3 is pointed at no device, so picking Option3 must
    // fail.
    qputenv("KELMORA_COM3", "/dev/kelmora-no-such-port");
    Form2* c = openForm2();
    QVERIFY(c);
    s2->clearCommands();

    c->Option2->click();
    QCOMPARE(c->MSComm1.CommPort(), 2);
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    QCOMPARE(GetSetting("Options", "COM", ""), QString("2"));
    c->Scantimer.stop();
    c->runTick();
    // The tick after the switch reaches the COM 2 simulator, starting with "SI".
    QCOMPARE(toQt(s2->commands()).first(), QString("SI"));

    c->Option3->click();
    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(prompts_->requests.first().title, QString("COM Selection error"));
    QVERIFY(prompts_->requests.first().text.startsWith("A communications error has occurred: "));
    // The failed pick leaves the saved COM at "2" and the port closed.
    QCOMPARE(GetSetting("Options", "COM", ""), QString("2"));
    QVERIFY(!c->MSComm1.PortOpen());
}

void TestBc245Window::baudRateNotConfirmed()
{
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    c->Scantimer.start();
    prompts_->answerNext(Prompt::No);
    // setCurrentIndex alone does not emit activated, so the signal a user pick would send is
    // emitted by hand.
    c->Combo1->setCurrentIndex(3);
    emit c->Combo1->activated(3);   // the user's pick of "19200"
    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(prompts_->requests.first().title, QString("Confirm Baud Rate Change"));
    // Answering No restores the stored rate: nothing is saved, the port settings are unchanged and
    // polling goes on.
    QCOMPARE(c->Combo1->currentText(), QString("9600"));   // back to the stored rate
    QCOMPARE(GetSetting("BC245", "Baudrate", "unset"), QString("unset"));
    QCOMPARE(c->MSComm1.Settings(), QString("9600,n,8,1"));
    QVERIFY(c->Scantimer.isActive());
    c->Scantimer.stop();
}

void TestBc245Window::skipAndKeyBeepBoxes()
{
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    s->clearCommands();
    c->chkSkip->click();
    c->chkSkip->click();
    // Ticking the box sends "KEY09" once; clearing it sends nothing.
    QCOMPARE(toQt(s->commands()), QStringList{"KEY09"});   // nothing when it is cleared
    c->chkKeyBeep->click();
    // Each click of the key-beep box stores its new state as "0" or "1" at once.
    QCOMPARE(GetSetting("Options", "Keybeep", ""), QString("0"));
    c->chkKeyBeep->click();
    QCOMPARE(GetSetting("Options", "Keybeep", ""), QString("1"));
}

void TestBc245Window::closing_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("dirty");
    // Answers are queued in the order the prompts are asked; `ends` says whether the program
    // finishes.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("ends");
    QTest::newRow("close box, No keeps it") << false << false << QList<int>{Prompt::No}
                                            << QStringList{"Exit Kelmora?"} << false;
    QTest::newRow("Exit menu, Yes ends") << true << false << QList<int>{Prompt::Yes} << QStringList{"Exit Kelmora?"}
                                         << true;
    // A dirty scanlist adds the save question after Yes to exit; answering No to saving still ends
    // the program.
    QTest::newRow("unsaved changes: save question next")
        << false << true << QList<int>{Prompt::Yes, Prompt::No}
        << QStringList{"Exit Kelmora?", "Save Changes to Scanlist File?"} << true;
}

void TestBc245Window::closing()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, dirty);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, ends);
    auto s = startSim(sim::Model::BC245);
    Form2* c = openForm2();
    QVERIFY(c);
    // The timer is started so the test can see whether closing stops polling.
    c->Scantimer.start();
    Module1::ScanlistDirty = dirty;
    for (int a : answers)
        prompts_->answerNext(static_cast<Prompt::Answer>(a));
    // The Exit menu and the window's close box both lead to the same exit question.
    if (byMenu)
        c->mnuExit->trigger();
    else
        c->close();
    QCOMPARE(prompts_->texts(), asked);
    QCOMPARE(Module1::ProgramEnding(), ends);
    QCOMPARE(c->isVisible(), !ends);
    // The port, the timer and visibility all follow `ends`: they stay on only when the user keeps
    // the window.
    QCOMPARE(c->MSComm1.PortOpen(), !ends);
    QCOMPARE(c->Scantimer.isActive(), !ends);
}

// The class is declared in this source file, so the generated moc file is included right after the
// entry point.
KELMORA_TEST_MAIN(TestBc245Window)
#include "test_bc245_window.moc"
