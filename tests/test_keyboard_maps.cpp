// The PC keyboard as the scanner's keys, on both consoles: the keys and what
// the scanner receives (exact case, one carriage return, no beep), number
// entry per mode, the BC245XLT's bank and scan list toggles while scanning,
// the keys that must not act, and which controls pass their keys on.
#include "support/consolefixture.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"
#include "widgets/combobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QRegularExpression>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace testing;

namespace {

// Types `keys` on `control` as the user does; "\r" is the Enter key.
void type(QWidget* control, const QString& keys)
{
    for (const QChar ch : keys) {
        if (ch == QLatin1Char('\r'))
            QTest::keyClick(control, Qt::Key_Return);
        else
            QTest::keyClick(control, ch.toLatin1());
    }
}

// The console's tab control, where the map lives.
QWidget* tabRow(ConsoleWindow* c)
{
    return c->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->tabBar();
}

// A control of either console by the name its procedures know it by.
QWidget* control(ConsoleWindow* c, const QString& name)
{
    if (name == QLatin1String("SSTab1"))
        return tabRow(c);
    if (name.startsWith(QLatin1String("MSBank("))) {
        const int k = name.mid(7).chopped(1).toInt();
        if (auto* f4 = qobject_cast<Form4*>(c))
            return f4->MSBank[size_t(k)];
        return qobject_cast<Form2*>(c)->MSBank[size_t(k)];
    }
    return c->findChild<QWidget*>(name);
}

} // namespace

class TestKeyboardMaps : public QObject {
    Q_OBJECT
private slots:
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void keys_data();
    void keys();
    void numberEntry_data();
    void numberEntry();
    void bankToggles_data();
    void bankToggles();
    void forwarders_data();
    void forwarders();
    void controlStillTakesTheKey();
    void keyboardDrivesTheScanner();

private:
    // Opens `model`'s console in mode `mode` (the tick's label and the
    // scanner), no number being typed.
    ConsoleWindow* openIn(const QString& model, const QString& mode);
    ConsoleFixture f_;
};

ConsoleWindow* TestKeyboardMaps::openIn(const QString& model, const QString& mode)
{
    ConsoleWindow* c = f_.open(model);
    if (!c)
        return nullptr;
    f_.sim->setMode(mode.toStdString());
    Module1::Mode = mode;
    c->mode->setText(mode);
    c->Frequency->setText(QStringLiteral("146.5200"));
    Module1::KeyEntry = false;
    return c;
}

// One key at a time, typed on the tab control with a number "12" being
// typed: the command (on the wire, one carriage return) and whether the
// number goes on.
void TestKeyboardMaps::keys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("keyEntry");

    struct Row {
        const char* key;
        const char* command;   // nullptr: nothing sent
        bool keyEntry;
    };
    // Both maps alike.
    const Row common[] = {
        {"P", "KEY05H", false}, {"T", "KEY13H", false}, {"s", "KEY00", false}, {"m", "KEY01", false},
        {"\r", "KEY04", false}, {"p", "KEY05", false},  {"l", "KEY06", false}, {"h", "KEY07", false},
        {"i", "KEY08", false},  {"r", "KEY09", false},  {"w", "KEY10", false}, {"d", "KEY12", false},
        {"t", "KEY13", false},  {"c", "KEY20", false},  {"L", "KEY06H", false},
        // Keys that must not act: other cases, other letters, signs, space.
        {"S", nullptr, true},   {"M", nullptr, true},   {"R", nullptr, true},  {"e", nullptr, true},
        {"a", nullptr, true},   {"x", nullptr, true},   {"K", nullptr, true},  {"-", nullptr, true},
        {" ", nullptr, true},   {",", nullptr, true},
    };
    for (const char* model : {"BC895", "BC245"}) {
        for (const Row& r : common) {
            const QString name = QStringLiteral("%1 %2").arg(model, r.key[0] == '\r' ? "Enter" : r.key);
            QTest::newRow(qPrintable(name)) << model << "MD01" << r.key
                                            << (r.command ? QStringList{r.command} : QStringList()) << r.keyEntry;
        }
    }
    // The bank letters press the bank keys on the BC895XLT only, and leave the number going on.
    QTest::newRow("BC895 A") << "BC895" << "MD01" << "A" << QStringList{"KEY21 A"} << true;
    QTest::newRow("BC895 J") << "BC895" << "MD01" << "J" << QStringList{"KEY21 J"} << true;
    QTest::newRow("BC245 A") << "BC245" << "MD01" << "A" << QStringList() << true;
    QTest::newRow("BC245 J") << "BC245" << "MD01" << "J" << QStringList() << true;
    // "l" never locks out the talkgroup shown.
    QTest::newRow("BC895 l in MD08") << "BC895" << "MD08" << "l" << QStringList{"KEY06"} << false;
    // The held L/O key: the search skip memory in the search and talkgroup modes, nothing sent.
    for (const char* m : {"MD02", "MD05", "MD07", "MD08", "MD10"}) {
        QTest::newRow(qPrintable(QStringLiteral("BC895 L in %1").arg(m))) << "BC895" << m << "L" << QStringList()
                                                                          << false;
        QTest::newRow(qPrintable(QStringLiteral("BC245 L in %1").arg(m))) << "BC245" << m << "L" << QStringList()
                                                                          << false;
    }
    for (const char* m : {"MD11", "MD12", "MD15", "MD18"}) {
        QTest::newRow(qPrintable(QStringLiteral("BC895 L in %1").arg(m))) << "BC895" << m << "L"
                                                                          << QStringList{"KEY06H"} << false;
        QTest::newRow(qPrintable(QStringLiteral("BC245 L in %1").arg(m))) << "BC245" << m << "L" << QStringList()
                                                                          << false;
    }
    for (const char* m : {"MD00", "MD06", "MD13", "MD14"})
        QTest::newRow(qPrintable(QStringLiteral("BC245 L in %1").arg(m))) << "BC245" << m << "L"
                                                                          << QStringList{"KEY06H"} << false;
    // Enter in every mode, scanning included (the panel's E does nothing there).
    for (const char* m : {"MD00", "MD11", "MD17"})
        QTest::newRow(qPrintable(QStringLiteral("BC245 Enter in %1").arg(m))) << "BC245" << m << "\r"
                                                                              << QStringList{"KEY04"} << false;
}

void TestKeyboardMaps::keys()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, key);
    QFETCH(QStringList, lines);
    QFETCH(bool, keyEntry);
    ConsoleWindow* c = openIn(model, mode);
    QVERIFY(c);
    Module1::KeyEntry = true;
    Module1::TrunkBankSelected = true;
    c->Frequency->setText(QStringLiteral("12"));
    BeepCounter beeps;

    type(tabRow(c), key);
    // The lines the scanner got: the command with a single carriage return
    // (an extra one would show as an empty line). The search skip memory
    // that "L" opens reads the scanner on its own: only keys count there.
    QTest::qWait(20);
    QStringList got = toQt(f_.sim->lines());
    if (key == QLatin1String("L"))
        got = got.filter(QRegularExpression("^(KEY|ILR|$)"));
    QCOMPARE(got, lines);
    QCOMPARE(Module1::KeyEntry, keyEntry);
    QCOMPARE(c->Frequency->text(), QString("12"));
    QVERIFY(Module1::TrunkBankSelected);   // "T" leaves it, as every key but a digit does
    QCOMPARE(beeps.count, 0);
    QVERIFY(f_.prompts->requests.isEmpty());
}

void TestKeyboardMaps::numberEntry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("tone");   // BC895XLT's tone display; unchecked when null
    QTest::addColumn<bool>("keyEntry");

    const QStringList oneTwoDotDot = {"KEY02 1", "KEY02 2", "KEY03", "KEY03"};
    for (const char* model : {"BC895", "BC245"}) {
        const QString m = QString::fromLatin1(model);
        // Every "." shows: no test for a separator there, nor of the reply.
        QTest::newRow(qPrintable(m + " every dot shows")) << m << "MD01" << "12.." << oneTwoDotDot << "12.."
                                                          << QString() << true;
        QTest::newRow(qPrintable(m + " dot before a number")) << m << "MD01" << "." << QStringList{"KEY03"}
                                                              << "146.5200" << QString() << false;
        QTest::newRow(qPrintable(m + " SCAN starts a new number"))
            << m << "MD01" << "1s2" << QStringList{"KEY02 1", "KEY00", "KEY02 2"} << "2" << QString() << true;
    }
    // The separator by mode: "-" where a talkgroup ID is typed.
    const QList<QPair<const char*, const char*>> bc895 = {
        {"MD07", "1."}, {"MD08", "1-"}, {"MD09", "1-"}, {"MD10", "1-"}, {"MD12", "1."}, {"MD15", "1."}};
    for (const auto& [mode, shown] : bc895)
        QTest::newRow(qPrintable(QStringLiteral("BC895 separator in %1").arg(mode)))
            << "BC895" << mode << "1." << QStringList{"KEY02 1", "KEY03"} << shown << QString() << true;
    const QList<QPair<const char*, const char*>> bc245 = {
        {"MD01", "1."}, {"MD02", "1."}, {"MD08", "1."}, {"MD09", "1-"}, {"MD10", "1-"}, {"MD12", "1-"},
        {"MD13", "1."}, {"MD15", "1-"}, {"MD16", "1-"}, {"MD18", "1-"}};
    for (const auto& [mode, shown] : bc245)
        QTest::newRow(qPrintable(QStringLiteral("BC245 separator in %1").arg(mode)))
            << "BC245" << mode << "1." << QStringList{"KEY02 1", "KEY03"} << shown << QString() << true;
    // The BC895XLT types a tone into its tone display in MD13; the BC245XLT has none.
    QTest::newRow("BC895 MD13 types the tone") << "BC895" << "MD13" << "12.5" << QStringList{"KEY02 1", "KEY02 2", "KEY03", "KEY02 5"}
                                               << "146.5200" << "12.5" << true;
    QTest::newRow("BC245 MD13 types the frequency") << "BC245" << "MD13" << "12.5"
                                                    << QStringList{"KEY02 1", "KEY02 2", "KEY03", "KEY02 5"}
                                                    << "12.5" << QString() << true;
    // A bank letter between digits: sent, and the number goes on.
    QTest::newRow("BC895 12B3") << "BC895" << "MD01" << "12B3"
                                << QStringList{"KEY02 1", "KEY02 2", "KEY21 B", "KEY02 3"} << "123" << QString()
                                << true;
    QTest::newRow("BC245 12B3") << "BC245" << "MD01" << "12B3" << QStringList{"KEY02 1", "KEY02 2", "KEY02 3"}
                                << "123" << QString() << true;
    // "c" ends the number on the keyboard (the keypad's CTCSS key lets it go on).
    QTest::newRow("BC895 1c2") << "BC895" << "MD01" << "1c2" << QStringList{"KEY02 1", "KEY20", "KEY02 2"} << "2"
                               << QString() << true;
    QTest::newRow("BC895 12 Enter") << "BC895" << "MD01" << "12\r" << QStringList{"KEY02 1", "KEY02 2", "KEY04"}
                                    << "12" << QString() << false;
}

void TestKeyboardMaps::numberEntry()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QStringList, commands);
    QFETCH(QString, frequency);
    QFETCH(QString, tone);
    QFETCH(bool, keyEntry);
    ConsoleWindow* c = openIn(model, mode);
    QVERIFY(c);
    auto* f4 = qobject_cast<Form4*>(c);
    if (f4)
        f4->CTCSS->setText(QStringLiteral("000.0"));
    Module1::TrunkBankSelected = false;

    type(tabRow(c), typed);
    QCOMPARE(toQt(f_.sim->commands()), commands);
    QCOMPARE(c->Frequency->text(), frequency);
    if (!tone.isNull())
        QCOMPARE(f4->CTCSS->text(), tone);
    QCOMPARE(Module1::KeyEntry, keyEntry);
    QVERIFY(Module1::KeyEntryText.isEmpty());   // the panel's number is not the keyboard's
    // A keyed digit marks the trunk bank on the BC245XLT only.
    QCOMPARE(Module1::TrunkBankSelected, model == QLatin1String("BC245") && typed.contains(QRegularExpression("[0-9]")));
}

// The BC245XLT's digits while scanning: the bank (active banks view) or
// scan list toggled, by the caption of the mode label.
void TestKeyboardMaps::bankToggles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("activeBanks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("held");   // the letters the scanner holds afterwards
    QTest::newRow("MD00 banks: 3 off") << "MD00" << true << "3" << QStringList{"SB", "SB AE"} << "AE";
    QTest::newRow("MD00 banks: 2 on, unsorted") << "MD00" << true << "2" << QStringList{"SB", "SB ACEB"} << "ABCE";
    QTest::newRow("MD11 lists: 5 on") << "MD11" << false << "5" << QStringList{"IS", "IS ACE"} << "ACE";
    QTest::newRow("MD17 lists: 0 is J") << "MD17" << false << "0" << QStringList{"IS", "IS ACJ"} << "ACJ";
    QTest::newRow("MD17 banks: 1 off") << "MD17" << true << "1" << QStringList{"SB", "SB CE"} << "CE";
}

void TestKeyboardMaps::bankToggles()
{
    QFETCH(QString, mode);
    QFETCH(bool, activeBanks);
    QFETCH(QString, typed);
    QFETCH(QStringList, commands);
    QFETCH(QString, held);
    auto* c = qobject_cast<Form2*>(openIn(QStringLiteral("BC245"), mode));
    QVERIFY(c);
    (activeBanks ? c->Option8 : c->Option7)->setChecked(true);
    f_.sim->update([](sim::ScannerState& s) {
        s.bc245.banks = "ACE";
        s.bc245.lists = "AC";
    });
    f_.sim->clearCommands();
    Module1::KeyEntry = true;
    Module1::TrunkBankSelected = false;
    Module1::Mode = QStringLiteral("MD01");   // the label decides, not the global

    type(tabRow(c), typed);
    QCOMPARE(toQt(f_.sim->commands()), commands);
    QVERIFY(!Module1::KeyEntry);
    QVERIFY(!Module1::TrunkBankSelected);
    QCOMPARE(c->Frequency->text(), QString("146.5200"));
    const sim::Bc245State st = f_.sim->state().bc245;
    QCOMPARE(QString::fromStdString(activeBanks ? st.banks : st.lists), held);
}

void TestKeyboardMaps::forwarders_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("forwards");
    const char* const bc895Yes[] = {"SSTab1",  "Combo1",  "Combo2",  "Combo3",    "Command1",   "Command2",
                                    "Command3", "List1",   "List2",   "List3",     "MSBank(0)",  "MSBank(9)",
                                    "MSBank(10)", "MSBank(19)", "Option1", "Option2", "Option3", "Option4",
                                    "Option5", "Option6"};
    const char* const bc895No[] = {"MSFlexGrid1", "MSFlexGrid2", "LLimit",   "Ulimit", "Check6",
                                   "chkSkip",     "chkKeyBeep",  "chkRecord", "Combo4", "Command4"};
    const char* const bc245Yes[] = {"SSTab1",   "Check1",   "Check4",   "Check7",    "chkKeyBeep", "chkRecord",
                                    "chkSkip",  "Command1", "Command2", "Command3",  "Command4",   "MSBank(0)",
                                    "MSBank(9)", "Option1", "Option2",  "Option3",   "Option4",    "Option5",
                                    "Option6",  "Option7",  "Option8"};
    const char* const bc245No[] = {"Combo1", "Combo2",      "Combo3",      "Combo4", "List1",
                                   "List2",  "List3",       "MSFlexGrid1", "MSFlexGrid2", "LLimit", "Ulimit"};
    for (const char* n : bc895Yes)
        QTest::newRow(qPrintable(QStringLiteral("BC895 %1").arg(n))) << "BC895" << n << true;
    for (const char* n : bc895No)
        QTest::newRow(qPrintable(QStringLiteral("BC895 %1").arg(n))) << "BC895" << n << false;
    for (const char* n : bc245Yes)
        QTest::newRow(qPrintable(QStringLiteral("BC245 %1").arg(n))) << "BC245" << n << true;
    for (const char* n : bc245No)
        QTest::newRow(qPrintable(QStringLiteral("BC245 %1").arg(n))) << "BC245" << n << false;
}

// "s" (SCAN) typed while a control has the focus: sent once when the
// control forwards, not at all when it keeps its keys (the key then passes
// its parents, the tab control among them, unmapped).
void TestKeyboardMaps::forwarders()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(bool, forwards);
    ConsoleWindow* c = openIn(model, QStringLiteral("MD01"));
    QVERIFY(c);
    QWidget* w = control(c, name);
    QVERIFY2(w, qPrintable(name));
    w->setEnabled(true);   // the On options wait for a ticked box
    f_.sim->clearCommands();
    type(w, QStringLiteral("s"));
    QTest::qWait(20);
    QCOMPARE(toQt(f_.sim->commands()), forwards ? QStringList{"KEY00"} : QStringList());
}

// The control takes a forwarded key as usual: a letter picks its entry in
// a selector, the space bar ticks a box.
void TestKeyboardMaps::controlStillTakesTheKey()
{
    auto* f4 = qobject_cast<Form4*>(openIn(QStringLiteral("BC895"), QStringLiteral("MD01")));
    QVERIFY(f4);
    type(f4->Combo3, QStringLiteral("C"));
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"KEY21 C"});
    QCOMPARE(f4->Combo3->currentText(), QString("C"));
    f_.tearDown();
    f_.setUp();

    auto* f2 = qobject_cast<Form2*>(openIn(QStringLiteral("BC245"), QStringLiteral("MD01")));
    QVERIFY(f2);
    const bool was = f2->chkSkip->isChecked();
    QTest::keyClick(f2->chkSkip, Qt::Key_Space);
    QCOMPARE(f2->chkSkip->isChecked(), !was);
}

// As a user tries it: the console opens with the tab control focused, and
// the keys typed there reach the scanner and change what it does.
void TestKeyboardMaps::keyboardDrivesTheScanner()
{
    ConsoleWindow* c = openIn(QStringLiteral("BC245"), QStringLiteral("MD02"));
    QVERIFY(c);
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c, kWindowWaitMs));
    QCOMPARE(QApplication::focusWidget(), tabRow(c));
    type(QApplication::focusWidget(), QStringLiteral("s"));
    QCOMPARE(f_.sim->mode(), std::string("MD00"));
    type(QApplication::focusWidget(), QStringLiteral("12m"));
    QCOMPARE(f_.sim->mode(), std::string("MD01"));
    QCOMPARE(f_.sim->state().bc245.channel, 12);

    // A click on a tab gives the tab control the focus back.
    auto* lower = c->findChild<QWidget*>(QStringLiteral("LLimit"));
    lower->setFocus();
    QCOMPARE(QApplication::focusWidget(), lower);
    auto* tabs = static_cast<QTabBar*>(tabRow(c));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(QApplication::focusWidget(), tabs);
    f_.sim->clearCommands();
    type(QApplication::focusWidget(), QStringLiteral("h"));
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"KEY07"});
}

KELMORA_TEST_MAIN(TestKeyboardMaps)
#include "test_keyboard_maps.moc"
