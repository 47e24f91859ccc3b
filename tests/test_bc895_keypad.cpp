// The BC895XLT keypad: every key's command for both buttons, the key beep,
// number entry on the display, the L/O key's talkgroup modes, RMT, and key
// presses the next tick shows.
#include "test_bc895_fixture.h"
#include "support/testmain.h"

#include "widgets/panellabel.h"

#include <QCheckBox>

using namespace testing;

namespace {
// Presses a key with a mouse button, as the user does.
void press(Form4* form, int index, Qt::MouseButton button = Qt::LeftButton)
{
    // A press followed by a release on the same key widget, so the key acts on a full click
    // whichever mouse event it reacts to.
    QTest::mousePress(form->Keypad[index], button);
    QTest::mouseRelease(form->Keypad[index], button);
}

// Searches the 41 keypad captions in order and returns the first exact match, or -1 when none
// matches; captions must match exactly, so the Enter key is found as "E " with its trailing space.
int keyIndex(Form4* form, const QString& caption)
{
    for (int i = 0; i < 41; ++i)
        if (form->Keypad[i]->text() == caption)
            return i;
    return -1;
}
} // namespace

class TestBc895Keypad : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachKey_data();
    void eachKey();
    void keyBeep();
    void numberEntry_data();
    void numberEntry();
    void lockoutKey_data();
    void lockoutKey();
    void rmtClosesTheConsole_data();
    void rmtClosesTheConsole();
    void keysChangeWhatTheNextTickShows();

private:
    // Presses the keys of `sequence` by caption; "R:" before a caption: the right button.
    void pressAll(const QStringList& sequence);

    // A fresh scanner simulation and console are set up in init and torn down in cleanup for every
    // test function and every data row.
    Bc895Fixture f_;
    Form4* form_ = nullptr;
    // Counts calls of the beep hook installed in init; keyBeep reads it after a known number of
    // presses.
    int beeps_ = 0;
};

// The beep hook is installed and beeps_ zeroed only after open, so only the test's own key presses
// are counted.
void TestBc895Keypad::init()
{
    f_.setUp();
    form_ = f_.open();
    QVERIFY(form_);
    beeps_ = 0;
    Prompt::setBeepHook([this] { ++beeps_; });
}

// The hook captures this, so it is removed before the fixture goes and no beep after the test
// reaches the counter.
void TestBc895Keypad::cleanup()
{
    Prompt::setBeepHook(nullptr);
    f_.tearDown();
}

// For example, {"1", "R:CTCSS", "2"} left-clicks "1", right-clicks "CTCSS" and left-clicks "2"; a
// caption with no key fails with that caption as the message.
void TestBc895Keypad::pressAll(const QStringList& sequence)
{
    for (const QString& k : sequence) {
        const bool right = k.startsWith("R:");
        const int i = keyIndex(form_, right ? k.mid(2) : k);
        QVERIFY2(i >= 0, qPrintable(k));
        press(form_, i, right ? Qt::RightButton : Qt::LeftButton);
    }
}

// One row per key from index 0 to 40 except 4. leftKeepsEntry is true for the digits, the point
// (KEY03), DIM (KEY14) and CTCSS (KEY20): keys that leave a number being typed open. A non-empty
// right column is the held form, ending in "H".
void TestBc895Keypad::eachKey_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("left");        // command of the left button
    QTest::addColumn<bool>("leftKeepsEntry");
    QTest::addColumn<QString>("right");       // command of the right button; "" none
    const struct { int index; const char* left; bool keeps; const char* right; } keys[] = {
        {0, "KEY15", false, ""}, {1, "KEY16", false, ""}, {2, "KEY14", true, ""}, {3, "KEY10", false, ""},
        {5, "KEY18", false, ""}, {6, "KEY07", false, "KEY07H"}, {7, "KEY08", false, "KEY08H"},
        {8, "KEY09", false, ""}, {9, "KEY19", false, ""}, {10, "KEY00", false, ""}, {11, "KEY01", false, ""},
        {12, "KEY05", false, "KEY05H"}, {13, "KEY13", false, "KEY13H"}, {14, "KEY11", false, ""},
        {15, "KEY06", false, "KEY06H"}, {16, "KEY12", false, "KEY12H"}, {17, "KEY20", true, "KEY20H"},
        {18, "KEY02 1", true, ""}, {19, "KEY02 2", true, ""}, {20, "KEY02 3", true, ""}, {21, "KEY02 4", true, ""},
        {22, "KEY02 5", true, ""}, {23, "KEY02 6", true, ""}, {24, "KEY02 7", true, ""}, {25, "KEY02 8", true, ""},
        {26, "KEY02 9", true, ""}, {27, "KEY03", true, ""}, {28, "KEY02 0", true, ""}, {29, "KEY04", false, ""},
        {30, "KEY21 A", false, ""}, {31, "KEY21 B", false, ""}, {32, "KEY21 C", false, ""}, {33, "KEY21 D", false, ""},
        {34, "KEY21 E", false, ""}, {35, "KEY21 F", false, ""}, {36, "KEY21 G", false, ""}, {37, "KEY21 H", false, ""},
        {38, "KEY21 I", false, ""}, {39, "KEY21 J", false, ""}, {40, "KEY22", false, ""},
    };
    for (const auto& k : keys)
        QTest::newRow(qPrintable(QString("%1 \"%2\"").arg(k.index).arg(k.left))) << k.index << QString(k.left) << k.keeps << QString(k.right);
}

// "MD01" on the mode label gives the L/O key (index 15) its plain KEY06 and KEY06H commands; other
// modes change what it sends, as lockoutKey shows. KeyEntry is set to true before each press, so
// the check afterwards shows whether that press ended the number.
void TestBc895Keypad::eachKey()
{
    QFETCH(int, index);
    QFETCH(QString, left);
    QFETCH(bool, leftKeepsEntry);
    QFETCH(QString, right);
    form_->mode->setText("MD01");

    Module1::KeyEntry = true;
    press(form_, index, Qt::LeftButton);
    QCOMPARE(toQt(f_.sim->commands()), QStringList{left});
    QCOMPARE(Module1::KeyEntry, leftKeepsEntry);

    f_.sim->clearCommands();
    Module1::KeyEntry = true;
    press(form_, index, Qt::RightButton);
    QCOMPARE(toQt(f_.sim->commands()), right.isEmpty() ? QStringList{} : QStringList{right});
    QCOMPARE(Module1::KeyEntry, right.isEmpty());   // a held key ends the number; no held form keeps it

    f_.sim->clearCommands();
    // The middle button sends nothing and opens no prompt for any key.
    press(form_, index, Qt::MiddleButton);
    QVERIFY(f_.sim->commands().empty());
    QVERIFY(f_.prompts->requests.isEmpty());
}

// A beep comes with every press, whatever the button: SCAN left sends KEY00, right and middle send
// nothing, yet there are 3 beeps. With the box unticked, neither SCAN nor a digit adds one.
void TestBc895Keypad::keyBeep()
{
    QVERIFY(form_->chkKeyBeep->isChecked());   // on by default
    const int scan = keyIndex(form_, "SCAN");
    press(form_, scan, Qt::LeftButton);
    press(form_, scan, Qt::RightButton);   // no held form: only the beep
    press(form_, scan, Qt::MiddleButton);
    QCOMPARE(beeps_, 3);
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"KEY00"});

    form_->chkKeyBeep->setChecked(false);
    press(form_, scan);
    press(form_, keyIndex(form_, "7"));
    QCOMPARE(beeps_, 3);
}

// Frequency starts at "146.5200"; the first digit replaces it. Worked row: 1, 2, ., ., 5 shows
// "12.5", because a second point is still sent as KEY03 but not shown. In MD08 and MD09 a point
// shows as "-", and in MD13 the digits go to the CTCSS field.
void TestBc895Keypad::numberEntry_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("frequency");   // Frequency afterwards (it shows "146.5200" before)
    QTest::addColumn<QString>("tone");        // CTCSS afterwards (it shows "000.0" before)
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("1 2 . . 5: one point shown, every key sent") << "MD01" << QStringList{"1", "2", ".", ".", "5"}
        << "12.5" << "000.0" << QStringList{"KEY02 1", "KEY02 2", "KEY03", "KEY03", "KEY02 5"};
    QTest::newRow(". first: sent, nothing shown") << "MD01" << QStringList{"."} << "146.5200" << "000.0"
                                                 << QStringList{"KEY03"};
    QTest::newRow("MD13: the number goes to the tone") << "MD13" << QStringList{"1", "2", "3", ".", "5"}
        << "146.5200" << "123.5" << QStringList{"KEY02 1", "KEY02 2", "KEY02 3", "KEY03", "KEY02 5"};
    QTest::newRow("MD09: a talkgroup takes -") << "MD09" << QStringList{"1", "2", ".", "3"} << "12-3" << "000.0"
                                              << QStringList{"KEY02 1", "KEY02 2", "KEY03", "KEY02 3"};
    QTest::newRow("MD08: -") << "MD08" << QStringList{"4", "."} << "4-" << "000.0" << QStringList{"KEY02 4", "KEY03"};
    QTest::newRow("MD07: .") << "MD07" << QStringList{"4", "."} << "4." << "000.0" << QStringList{"KEY02 4", "KEY03"};
    // SCAN (KEY00) clears KeyEntry, so the next digit starts a new number. DIM and CTCSS keep it,
    // and the held CTCSS and a bank key end it.
    QTest::newRow("a digit after SCAN starts anew") << "MD01" << QStringList{"1", "SCAN", "4"} << "4" << "000.0"
                                                   << QStringList{"KEY02 1", "KEY00", "KEY02 4"};
    QTest::newRow("a digit after DIM goes on") << "MD01" << QStringList{"1", "DIM", "2"} << "12" << "000.0"
                                              << QStringList{"KEY02 1", "KEY14", "KEY02 2"};
    QTest::newRow("a digit after CTCSS goes on") << "MD01" << QStringList{"1", "CTCSS", "2"} << "12" << "000.0"
                                                << QStringList{"KEY02 1", "KEY20", "KEY02 2"};
    QTest::newRow("a digit after the held CTCSS starts anew") << "MD01" << QStringList{"1", "R:CTCSS", "2"} << "2"
        << "000.0" << QStringList{"KEY02 1", "KEY20H", "KEY02 2"};
    QTest::newRow("a bank key ends the number") << "MD01" << QStringList{"1", "B", "2"} << "2" << "000.0"
                                               << QStringList{"KEY02 1", "KEY21 B", "KEY02 2"};
}

// Only the mode label is set, not the simulator's mode, and still the results differ by mode; the
// keypad follows the mode shown on the display.
void TestBc895Keypad::numberEntry()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, keys);
    QFETCH(QString, frequency);
    QFETCH(QString, tone);
    QFETCH(QStringList, sent);
    form_->mode->setText(mode);
    form_->Frequency->setText("146.5200");
    pressAll(keys);
    QCOMPARE(form_->Frequency->text(), frequency);
    QCOMPARE(form_->CTCSS->text(), tone);
    QCOMPARE(toQt(f_.sim->commands()), sent);
}

// The left L/O press in MD08 or MD10 sends "ILR" with the Frequency text, here "ILR 001234". The
// right press in MD02 to MD05 leaves only "SS", and in MD07 to MD10 only "IL", the reads of the
// windows it opens.
void TestBc895Keypad::lockoutKey_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("left, MD08: the talkgroup shown is locked out") << "MD08" << false << QStringList{"ILR 001234"};
    QTest::newRow("left, MD10") << "MD10" << false << QStringList{"ILR 001234"};
    QTest::newRow("left, MD02") << "MD02" << false << QStringList{"KEY06"};
    QTest::newRow("left, MD01") << "MD01" << false << QStringList{"KEY06"};
    QTest::newRow("right, MD06") << "MD06" << true << QStringList{"KEY06H"};
    QTest::newRow("right, MD01") << "MD01" << true << QStringList{"KEY06H"};
    // The skip memory window opens and reads its list; no key is sent.
    for (const char* m : {"MD02", "MD03", "MD04", "MD05"})
        QTest::newRow(qPrintable(QString("right, %1: the skip memory, no key sent").arg(m))) << m << true << QStringList{"SS"};
    for (const char* m : {"MD07", "MD08", "MD09", "MD10"})
        QTest::newRow(qPrintable(QString("right, %1: the lockout list, no key sent").arg(m))) << m << true << QStringList{"IL"};
}

// KeyEntry starts true, and every row checks that the L/O key leaves it false.
void TestBc895Keypad::lockoutKey()
{
    QFETCH(QString, mode);
    QFETCH(bool, right);
    QFETCH(QStringList, sent);
    form_->mode->setText(mode);
    form_->Frequency->setText("001234");
    Module1::KeyEntry = true;
    press(form_, keyIndex(form_, "L/O"), right ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(toQt(f_.sim->commands()), sent);
    QVERIFY(!Module1::KeyEntry);
}

void TestBc895Keypad::rmtClosesTheConsole_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes") << int(Prompt::Yes) << true;
    QTest::newRow("No") << int(Prompt::No) << false;
}

// The answer is queued before any press. The right button has no held form for RMT and asks
// nothing. The left press asks once; Yes ends the program and unloads the form, No keeps both.
// Neither answer sends a command.
void TestBc895Keypad::rmtClosesTheConsole()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    f_.prompts->answerNext(static_cast<Prompt::Answer>(answer));
    const int rmt = keyIndex(form_, "RMT");
    press(form_, rmt, Qt::RightButton);   // no held form: nothing
    QVERIFY(f_.prompts->requests.isEmpty());
    press(form_, rmt);
    QCOMPARE(f_.prompts->texts(), QStringList{"Exit Kelmora?"});
    QCOMPARE(Module1::ProgramEnding(), ends);
    QCOMPARE(form_->isUnloaded(), ends);
    QVERIFY(f_.sim->commands().empty());
}

// channels[11] is channel 12. The stored 4625625 shows as "462.5625", ten thousandths of a MHz,
// and "155.1600" is stored back as 1551600.
void TestBc895Keypad::keysChangeWhatTheNextTickShows()
{
    f_.sim->update([](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channels[11].frequency = 4625625;
    });
    f_.tick();
    QCOMPARE(form_->Channel->text(), QString("P  1"));   // the priority channel of bank A

    // 1 2 MANUAL: channel 12.
    pressAll({"1", "2"});
    // Digits show on the display at once, before any tick.
    QCOMPARE(form_->Frequency->text(), QString("12"));
    pressAll({"MANUAL"});
    f_.tick();
    QCOMPARE(form_->Channel->text(), QString("12"));
    QCOMPARE(form_->Frequency->text(), QString("462.5625"));

    // A frequency and Enter programs the channel on display.
    pressAll({"1", "5", "5", ".", "1", "6", "E "});
    f_.tick();
    QCOMPARE(form_->Frequency->text(), QString("155.1600"));
    QCOMPARE(f_.sim->state().bc895.channels[11].frequency, 1551600L);

    // SCAN: scanning, no channel on display.
    pressAll({"SCAN"});
    f_.tick();
    // After SCAN the next tick reads MD00 and shows "Scanning" with the Scan indicator visible.
    QCOMPARE(form_->mode->text(), QString("MD00"));
    QCOMPARE(form_->Frequency->text(), QString("Scanning"));
    QVERIFY(!form_->Scan->isHidden());

    // SRC: searching from where the search stands.
    pressAll({"SRC"});
    f_.tick();
    QCOMPARE(form_->mode->text(), QString("MD02"));
    QVERIFY(!form_->Search->isHidden() && form_->Scan->isHidden());
    QCOMPARE(form_->Frequency->text(), QString("146.5200"));

    // A bank key takes its bank out of the scan.
    pressAll({"SCAN", "B"});
    f_.tick();
    // Bankltr is indexed from A, so [1] is bank B; after B, its letter is hidden and A's still
    // shows.
    QVERIFY(form_->Bankltr[1]->isHidden() && !form_->Bankltr[0]->isHidden());
}

KELMORA_TEST_MAIN(TestBc895Keypad)
#include "test_bc895_keypad.moc"
