// The BC895XLT console window: its controls, its start-up from the saved
// settings, its closing and the swaps to and from the other model's console.
#include "test_bc895_fixture.h"
#include "support/testmain.h"

#include "widgets/combobox.h"
#include "widgets/flexgrid.h"
#include "widgets/panellabel.h"
#include "link/form6.h"
#include "link/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace testing;

class TestBc895Window : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every slot, so each test starts from the
    // fixture's setUp state and leaves through its tearDown; each name_data slot feeds rows to the
    // slot of the same name.
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void controlsInDesignState_data();
    void controlsInDesignState();
    void frontPanelLayout();
    void firstStartWithoutSettings();
    void savedSettings_data();
    void savedSettings();
    void searchListMissing();
    void portThatCannotOpen();
    void closing_data();
    void closing();
    void swapToBc245_data();
    void swapToBc245();
    void swapFromBc245OpensThisConsoleInFull();

private:
    // Supplies open(), tick(), the recorded prompts and the simulated scanner used by every test
    // below.
    Bc895Fixture f_;
};

void TestBc895Window::controlsInDesignState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    // Each row gives a widget's object name, the text it shows before any start-up and whether it
    // is shown; names such as "lblJack(0)" carry an array index inside the object name itself.
    const struct { const char* name; const char* text; bool shown; } rows[] = {
        {"Frequency", "Initializing", true}, {"Channel", "P000", true}, {"Alpha", "", true},
        {"mode", "FM", false}, {"Bank", "BANK", true}, {"Sig", "S", true},
        {"Scan", "SCAN", false}, {"Search", "SEARCH", false}, {"Auto", "AUTO", false},
        {"Priority", "PRIORITY", false}, {"Trunk", "TRUNK", false}, {"CtcssStat", "CTCSS", false},
        {"Alert", "ALERT", false}, {"Wx", "WX", false}, {"Delay", "DELAY", false},
        {"Line", "LINE", false}, {"LO", "L/O", false}, {"Hold", "HOLD", false},
        {"MHZ", "MHz", true}, {"STEP", "12.5KHz", false}, {"CTCSS", "000.0", false},
        {"lblJack(0)", "EXT SP", true}, {"lblJack(1)", "LINE", true},
        {"Bankltr(0)", "A", false}, {"Bankltr(9)", "J", false},
        {"Label10", "Select Bank:", true}, {"Label6", "Select Bank:", true}, {"Label7", "Scanlist:", true},
        {"Frame1", "COM Port", true}, {"Option1", "COM 1", true}, {"Option4", "COM 4", true},
        {"Label66", "Baud Rate", true}, {"Command3", "Connect", true},
        {"Check6", "Speaker Mute", true}, {"chkKeyBeep", "Beep When Key is Pressed", true},
        {"chkRecord", "Record Output to File", true},
        {"Label67", "Lower Limit:", true}, {"Label68", "Upper Limit:", true}, {"Command4", "Save Search As..", true},
        {"Frame2", "Multiscan", true}, {"Option5", "On", true}, {"Option6", "Off", true},
        {"Label3", "Conventional:", true}, {"Label4", "Trunked:", true},
        {"Label5", "  A    B   C    D   E    F    G   H    I     J", true},
        {"Label8", "Conventional Search Hits", true}, {"Label9", "Trunked Search Hits", true},
        {"Command1", "Clear List", true}, {"Command2", "Clear List", true},
        {"chkSkip", "Skip Found Frequencies/ Talkgroup ID's", true},
    };
    // The row tag is the widget name, so a failing row names its control.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString(r.text) << r.shown;
}

void TestBc895Window::controlsInDesignState()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    // Built directly rather than through the fixture's open(), so only what the constructor sets
    // is seen.
    Form4 form;   // design state: no start-up has run
    QWidget* w = form.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    // Stays empty for a widget that is none of the three kinds below, so a row for such a widget
    // passes only when it expects "".
    QString actual;
    // QLabel first, then QAbstractButton, which covers push, radio and check buttons, then a
    // QGroupBox's title for frames such as "Frame1".
    if (auto* l = qobject_cast<QLabel*>(w))
        actual = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        actual = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        actual = g->title();
    QCOMPARE(actual, text);
    // isHidden reads the widget's own hidden flag; the form is never shown here, so isVisible
    // would be false for every control.
    QCOMPARE(!w->isHidden(), shown);
}

void TestBc895Window::frontPanelLayout()
{
    Form4 form;
    // The keypad's captions, blanks included, by index.
    const QStringList captions = {
        "STEP", "AUX", "DIM", "WX", "RMT", "SEND", "HOLD", "LIMIT", "SRC", "AUTO", "SCAN", "MANUAL",
        "PRI", "TRUNK", "DATA", "L/O", "DELAY", "CTCSS", "1", "2", "3", "4", "5", "6", "7", "8", "9",
        ".", "0", "E ", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "FREQ  CHAN"};
    // Guards the table itself: a caption added or lost would shift every caption after it.
    QCOMPARE(captions.size(), 41);
    for (int i = 0; i < 41; ++i) {
        // Exact match, so a caption with a trailing space such as "E " must keep it.
        QCOMPARE(form.Keypad[i]->text(), captions[i]);
        QCOMPARE(form.Keypad[i]->objectName(), QString("Keypad(%1)").arg(i));
    }
    // The keys lie on the panel, clear of each other, of the display and of the knob.
    QWidget* panel = form.Keypad[0]->parentWidget();
    // The overlap checks below compare these rectangles with the keys' in one coordinate space,
    // which holds only while the display, the knob and the keys share one parent.
    const QRect display = form.Label1->geometry();
    const QRect knob = form.Label2->geometry();
    for (int i = 0; i < 41; ++i) {
        const QRect r = form.Keypad[i]->geometry();
        // rect() starts at 0,0 in the panel's own coordinates, the same space as each key's
        // geometry.
        QVERIFY(panel->rect().contains(r));
        QVERIFY(!r.intersects(display) && !r.intersects(knob));
        // j starts at i + 1, so each pair is checked once: 41 keys give 41 × 40 / 2 = 820 pairs.
        for (int j = i + 1; j < 41; ++j)
            QVERIFY2(!r.intersects(form.Keypad[j]->geometry()), qPrintable(QString("%1 %2").arg(i).arg(j)));
    }
    // Every display control lies inside the display.
    QList<QLabel*> displayLabels = {form.Frequency, form.Channel, form.Alpha, form.MHZ, form.CTCSS, form.Bank, form.Sig,
                              form.Scan, form.Search, form.Hold, form.Priority, form.Trunk, form.Auto, form.Wx,
                              form.Delay, form.LO, form.Alert, form.Line, form.CtcssStat, form.STEP};
    // The bank letters join the list so they meet the same bounds and text-width checks.
    for (QLabel* l : form.Bankltr)
        displayLabels << l;
    for (QLabel* l : displayLabels) {
        // Label1 is both the display's parent and its bounds.
        QVERIFY2(l->parentWidget() == form.Label1 && form.Label1->rect().contains(l->geometry()), qPrintable(l->objectName()));
        // The design text must fit the label's width without clipping.
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName()));
    }
    // The longest texts the display shows fit.
    for (const QString& longest : {QString("Non-Active ID"), QString("Initializing")})
        QVERIFY(form.Frequency->fontMetrics().horizontalAdvance(longest) <= form.Frequency->width());
    // "P  300" is checked because channel 300 is the last row of MSFlexGrid1.
    QVERIFY(form.Channel->fontMetrics().horizontalAdvance("P  300") <= form.Channel->width());
    for (QFrame* bar : form.Smeter)
        QVERIFY(bar->parentWidget() == form.Label1 && form.Label1->rect().contains(bar->geometry()));
    // The knob: one position shown, under the label that takes the mouse.
    QVERIFY(!form.BFO[0]->isHidden() && !form.BFOH[0]->isHidden());
    // Positions 1 to 12 stay hidden, so BFO and BFOH hold 13 positions each.
    for (int k = 1; k < 13; ++k)
        QVERIFY(form.BFO[k]->isHidden() && form.BFOH[k]->isHidden());
    // Fits a 1280 x 800 screen with its title bar and a task bar.
    QVERIFY2(form.width() <= 1280 && form.height() <= 760, qPrintable(QString("%1x%2").arg(form.width()).arg(form.height())));
    QCOMPARE(form.SSTab1->count(), 4);
    QCOMPARE(form.SSTab1->tabText(0), QString("Station Program"));
    QCOMPARE(form.SSTab1->tabText(1), QString("Trunked Data"));
    QCOMPARE(form.SSTab1->tabText(2), QString("Options"));
    QCOMPARE(form.SSTab1->tabText(3), QString("Search Results"));
    // A header row plus channels 1 to 300; firstStartWithoutSettings reads row 0 as "Ch." and row
    // 300 as "300".
    QCOMPARE(form.MSFlexGrid1->Rows(), 301);
    // A header row plus 1000 channel rows, the first "Bank A: A1" and the last "Bank J: J10".
    QCOMPARE(form.MSFlexGrid2->Rows(), 1001);
    QCOMPARE(form.Combo4->count(), 2);
    QCOMPARE(form.Combo4->itemText(0), QString("4800"));
    QCOMPARE(form.Combo4->itemText(1), QString("9600"));
    // Multiscan starts off, with its On choice disabled.
    QVERIFY(form.Option1->isChecked() && form.Option6->isChecked() && !form.Option5->isEnabled());
}

void TestBc895Window::firstStartWithoutSettings()
{
    // The values checked below are those the start-up falls back on when no setting is found.
    Form4* form = f_.open(false);
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(f_.prompts->requests.isEmpty());
    // The port opens, but no command goes out until the first timer tick.
    QVERIFY(f_.sim->commands().empty());        // the start-up sends nothing
    QVERIFY(form->Scantimer.isActive());
    // The console polls the scanner every 25 ms.
    QCOMPARE(form->Scantimer.interval(), 25);
    QVERIFY(form->Option1->isChecked());
    QCOMPARE(form->Combo4->currentText(), QString("9600"));
    QCOMPARE(form->MSComm1.CommPort(), 1);
    // Baud, no parity, 8 data bits, 1 stop bit.
    QCOMPARE(form->MSComm1.Settings(), QString("9600,n,8,1"));
    QVERIFY(form->MSComm1.PortOpen());
    QCOMPARE(form->windowTitle(), QString("Kelmora - Untitled"));
    // Index 2 is the "Options" tab.
    QCOMPARE(form->SSTab1->currentIndex(), 2);
    QVERIFY(form->chkKeyBeep->isChecked());
    // Ticking the box writes Keybeep back, so it reads "1" though nothing was saved before.
    QCOMPARE(GetSetting("Options", "Keybeep", "unset"), QString("1"));   // stored again by the box
    // 8454143 is 0x80FFFF; read with red in the low byte, as the red check in savedSettings shows,
    // it is the #ffff80 the compact view copies.
    QCOMPARE(form->BackColor(), 8454143L);
    QCOMPARE(form->Dlg1.FileName, QString());
    QVERIFY(!Module1::ScanlistDirty);
    for (ComboBox* c : {form->Combo1, form->Combo2, form->Combo3})
        QCOMPARE(c->currentText(), QString("A"));

    // Grids laid out, tone table filled.
    QCOMPARE(form->MSFlexGrid1->TextMatrix(0, 0), QString("Ch."));
    QCOMPARE(form->MSFlexGrid1->TextMatrix(0, 7), QString("Alpha Tag"));
    QCOMPARE(form->MSFlexGrid1->TextMatrix(300, 0), QString("300"));
    QCOMPARE(form->MSFlexGrid1->ColWidth(6), 700);
    QCOMPARE(form->MSFlexGrid2->TextMatrix(0, 0), QString("Channel"));
    QCOMPARE(form->MSFlexGrid2->TextMatrix(1, 0), QString("Bank A: A1"));
    QCOMPARE(form->MSFlexGrid2->TextMatrix(1000, 0), QString("Bank J: J10"));
    // Index 12 is a filled entry, index 39 one the start-up leaves empty.
    QCOMPARE(Module1::CtcssTone[12], QString("100.0"));
    QCOMPARE(Module1::CtcssTone[39], QString());

    // The timer's own ticks follow the scanner.
    QTRY_COMPARE_WITH_TIMEOUT(form->mode->text(), QString("MD00"), 5000);
}

void TestBc895Window::savedSettings_data()
{
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("baud");
    // Comes from the saved COM value; "x" falls back to Option1.
    QTest::addColumn<int>("option");      // the COM option selected, 1-4
    QTest::addColumn<int>("port");
    // Combo4 holds "4800" at index 0 and "9600" at index 1.
    QTest::addColumn<int>("baudEntry");   // -1: none selected
    QTest::newRow("port 3, 4800 baud") << "3" << "4800" << 3 << 3 << 0;
    QTest::newRow("port 2, 9600 baud") << "2" << "9600" << 2 << 2 << 1;
    QTest::newRow("port 4, 4800 baud") << "4" << "4800" << 4 << 4 << 0;
    QTest::newRow("port 1, 4800 baud") << "1" << "4800" << 1 << 1 << 0;
    // 7200 is not in Combo4, so no entry is selected, yet it still reaches the port settings as
    // "7200,n,8,1".
    QTest::newRow("another rate: no entry, still used") << "1" << "7200" << 1 << 1 << -1;
    QTest::newRow("port no number: design port") << "x" << "9600" << 1 << 1 << 1;
}

void TestBc895Window::savedSettings()
{
    QFETCH(QString, com);
    QFETCH(QString, baud);
    QFETCH(int, option);
    QFETCH(int, port);
    QFETCH(int, baudEntry);
    // Points the expected port's variable at the simulator's device, so the port opens only if the
    // start-up chose that port; for the "x" row this is KELMORA_COM1.
    qputenv(QStringLiteral("KELMORA_COM%1").arg(port).toLatin1().constData(), QByteArray::fromStdString(f_.sim->devicePath()));
    SaveSetting("Options", "COM", com);
    SaveSetting("BC895", "Baudrate", baud);
    // Each saved value differs from its default, so each check tells a value read from a default.
    SaveSetting("Options", "Keybeep", "0");
    SaveSetting("Colors", "Backcolor", "255");
    SaveSetting("BC895", "LastFreqFile", "/data/club.kff");

    Form4* form = f_.open(false);
    QVERIFY(f_.prompts->requests.isEmpty());   // no baud question, no COM error
    QRadioButton* const options[4] = {form->Option1, form->Option2, form->Option3, form->Option4};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(options[i]->isChecked(), i + 1 == option);
    QCOMPARE(form->Combo4->currentIndex(), baudEntry);
    QCOMPARE(form->MSComm1.CommPort(), port);
    QCOMPARE(form->MSComm1.Settings(), baud + ",n,8,1");
    QVERIFY(form->MSComm1.PortOpen());
    QVERIFY(form->Scantimer.isActive());
    // The start-up leaves the saved values as they were, even "x" and "7200".
    QCOMPARE(GetSetting("Options", "COM", "unset"), com);
    QCOMPARE(GetSetting("BC895", "Baudrate", "unset"), baud);
    QVERIFY(!form->chkKeyBeep->isChecked());
    QCOMPARE(GetSetting("Options", "Keybeep", "unset"), QString("0"));
    QCOMPARE(form->BackColor(), 255L);
    QCOMPARE(form->windowTitle(), QString("Kelmora - /data/club.kff"));
    QCOMPARE(form->Dlg1.FileName, QString("/data/club.kff"));
    // Backcolor 255 has red in its low byte and shows as QColor(255, 0, 0); grab() renders Label1,
    // so this proves the colour reaches the display.
    QCOMPARE(form->Label1->grab().toImage().pixelColor(form->Label1->width() / 2, 4), QColor(255, 0, 0));
}

void TestBc895Window::searchListMissing()
{
    setSearchListPresent(false);
    Form4* form = f_.open(false);
    // Restored at once, before any check can fail, so later tests find the file.
    setSearchListPresent(true);
    QCOMPARE(f_.prompts->requests.size(), 1);
    const Prompt::Request& q = f_.prompts->requests.first();
    QCOMPARE(q.text, QString("Searchlist.txt is missing! You should re-install Kelmora to replace this file."));
    QCOMPARE(q.title, QString("Search List Not Found"));
    QCOMPARE(q.icon, Prompt::Critical);
    QCOMPARE(q.buttons, Prompt::OKOnly);
    QVERIFY(form->MSComm1.PortOpen() && form->Scantimer.isActive());   // the start-up went on
    // With no search list, List3 stays empty.
    QCOMPARE(form->List3->count(), 0);
}

void TestBc895Window::portThatCannotOpen()
{
    // Port 1, the default, is pointed at a path that does not exist, so opening it fails.
    qputenv("KELMORA_COM1", "/dev/kelmora-no-such-port");
    Form4* form = f_.open(false);
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(!form->MSComm1.PortOpen());
    QVERIFY(form->Scantimer.isActive());
    // Stopped so the tick below runs exactly once, under the test's control.
    form->Scantimer.stop();
    form->runTick();   // every exchange returns at once, silently
    QVERIFY(f_.prompts->requests.isEmpty());
    // The display keeps its design text and the simulator sees no command.
    QCOMPARE(form->Frequency->text(), QString("Initializing"));
    QCOMPARE(form->mode->text(), QString());
    QVERIFY(f_.sim->commands().empty());
}

void TestBc895Window::closing_data()
{
    QTest::addColumn<bool>("dirty");
    // Answers are queued and handed out in order, one per question.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("ends");
    QTest::newRow("No keeps the console polling") << true << QList<int>{Prompt::No} << QStringList{"Exit Kelmora?"} << false;
    QTest::newRow("Yes, nothing unsaved") << false << QList<int>{Prompt::Yes} << QStringList{"Exit Kelmora?"} << true;
    QTest::newRow("Yes, then the save question, No") << true << QList<int>{Prompt::Yes, Prompt::No}
                                                     << QStringList{"Exit Kelmora?", "Save Changes to Scanlist File?"} << true;
    // The second Yes chooses saving; the console then stays open and the scanlist stays unsaved.
    QTest::newRow("save chosen but cancelled: stays open") << true << QList<int>{Prompt::Yes, Prompt::Yes}
                                                           << QStringList{"Exit Kelmora?", "Save Changes to Scanlist File?"}
                                                           << false;
}

void TestBc895Window::closing()
{
    QFETCH(bool, dirty);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, ends);
    Form4* form = f_.open(false);
    Module1::ScanlistDirty = dirty;
    for (int a : answers)
        f_.prompts->answerNext(static_cast<Prompt::Answer>(a));
    form->close();
    QStringList messages;   // the file dialog of a save aside
    for (const Prompt::Request& q : f_.prompts->requests)
        if (q.kind == Prompt::Request::Message)
            messages << q.text;
    QCOMPARE(messages, asked);
    // The exit question always comes first, titled "Confirm Exit".
    QCOMPARE(f_.prompts->requests.first().title, QString("Confirm Exit"));
    QCOMPARE(Module1::ProgramEnding(), ends);
    QCOMPARE(form->isVisible(), !ends);
    // Ending closes the port and stops the timer; refusing leaves the console polling.
    QCOMPARE(form->MSComm1.PortOpen(), !ends);
    QCOMPARE(form->Scantimer.isActive(), !ends);
    QCOMPARE(Module1::ScanlistDirty, dirty);   // saved nothing, lost nothing
}

void TestBc895Window::swapToBc245_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("nothing unsaved: no question") << false << QStringList{};
    // With unsaved changes, the save question is asked but no exit question.
    QTest::newRow("unsaved: only the save question") << true << QStringList{"Save Changes to Scanlist File?"};
}

void TestBc895Window::swapToBc245()
{
    QFETCH(bool, dirty);
    QFETCH(QStringList, asked);
    // A QPointer turns null once the form is deleted, so the check after settle() can see it go.
    QPointer<Form4> form = f_.open();
    // One tick with a BC895XLT answering fills the display.
    f_.tick();
    const QString frequency = form->Frequency->text();
    Module1::ScanlistDirty = dirty;
    // Answers the save question; when nothing is unsaved the answer is never used.
    f_.prompts->answerNext(Prompt::No);   // the save question, when asked
    // From the next exchange on, the simulator answers as a BC245XLT.
    f_.sim->setModel(sim::Model::BC245);
    // Nothing else of that tick: what follows "SI" is the BC245XLT console's
    // load, which queries its options.
    const QStringList sent = f_.tick();
    // value() returns an empty string instead of failing when fewer commands were sent.
    QCOMPARE(sent.value(0), QString("SI"));
    QCOMPARE(sent.value(1), QString("FI"));
    // The tick stops after the SI reply and draws nothing of it.
    QCOMPARE(form->Frequency->text(), frequency);  // the display untouched
    QCOMPARE(f_.prompts->texts(), asked);
    QVERIFY(!Module1::ProgramEnding());
    QCOMPARE(Module1::Model, QString("BC245"));
    // Once events are processed, the old form is deleted.
    settle();
    QVERIFY(!form);
    ConsoleWindow* other = Module1::Form2();
    // The BC245XLT console is shown and holds the port.
    QVERIFY(other && other->isVisible() && other->MSComm1.PortOpen());
}

void TestBc895Window::swapFromBc245OpensThisConsoleInFull()
{
    f_.sim->setModel(sim::Model::BC245);
    // A BC895 baud rate is saved so the new console's Combo4 shows that it read its settings.
    SaveSetting("BC895", "Baudrate", "4800");
    Module1::Model = "BC245";
    QPointer<ConsoleWindow> old = Module1::ShowConsole("BC245");
    // Stopped so the handover happens inside runTick below, synchronously.
    old->Scantimer.stop();
    // Now a BC895XLT answers, so this tick hands the BC245XLT console over to Form4.
    f_.sim->setModel(sim::Model::BC895);
    old->runTick();
    auto* form = qobject_cast<Form4*>(Module1::Form4());
    QVERIFY(form && form->isVisible());
    // Stays set until the new console's first tick.
    QVERIFY(Module1::SwitchingScanners);
    QVERIFY(f_.prompts->requests.isEmpty());
    QVERIFY(form->MSComm1.PortOpen() && form->Scantimer.isActive());
    QCOMPARE(form->Combo4->currentText(), QString("4800"));
    QCOMPARE(Module1::ModelName, QString("BC895XLT"));
    settle();
    // The old console is deleted once events are processed.
    QVERIFY(!old);
    form->Scantimer.stop();
    // The new console's first tick clears SwitchingScanners and sets the serial number and
    // firmware version to "N/A".
    form->runTick();
    QVERIFY(!Module1::SwitchingScanners);
    QCOMPARE(Module1::SerialNumber, QString("N/A"));
    QCOMPARE(Module1::FirmwareVersion, QString("N/A"));
}

KELMORA_TEST_MAIN(TestBc895Window)
#include "test_bc895_window.moc"
