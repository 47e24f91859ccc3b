// The About box from both consoles' Help menu: its texts after the start-up
// and after a model swap, one instance, modeless beside the BC895XLT console
// and modal over the BC245XLT console.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "consoles.h"
#include "dialogs/dialoghost.h"
#include "dialogs/frmabout.h"
#include "link/form1.h"
#include "link/module1.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace testing;

// Each test slot runs between init() and cleanup(), which reset the program's shared state so that
// no console, prompt or simulated scanner carries over from one test to the next.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // The consoles are registered once for the whole run, before the first test's init().
    void initTestCase() { RegisterConsoles(); }
    void init();
    void cleanup();

    void afterStartUp_data();
    void afterStartUp();
    void afterSwap();
    void filledOnceAtOpening();
    void closing_data();
    void closing();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();

private:
    // The start-up as the program runs it, on the simulated scanner.
    ConsoleWindow* startUp(sim::Model model);
    frmAbout* about(ConsoleWindow* console);
    QStringList texts(const frmAbout* box) const;

    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
};

// Only the program's state and the prompt recorder are prepared here; each test then starts its
// own scanner and console, through startUp() or openConsole(), for the model it needs.
void TestAbout::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
}

// The recorder goes first and the simulator last, so the program's reset still runs while the
// simulated scanner exists.
void TestAbout::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

// Runs the splash's timer handler by hand instead of waiting for the timer, lets the events
// settle, and returns whichever console Module1 then reports as active. Null when the simulator
// can't start or no console came up.
ConsoleWindow* TestAbout::startUp(sim::Model model)
{
    sim_ = startSim(model);
    if (!sim_)
        return nullptr;
    auto* splash = new Form1;
    splash->show();
    splash->Timer1_Timer();
    settle();
    ConsoleWindow* console = Module1::ActiveConsole();
    // With the scan timer stopped, a tick happens only where a test calls runTick(), so what the
    // scanner receives stays under the test's control.
    if (console)
        console->Scantimer.stop();
    return console;
}

// Goes through the Help menu's item as the user does; a missing or disabled item gives null. The
// box is then looked up by name through DialogHost, so a second call made while one is open
// returns that same instance.
frmAbout* TestAbout::about(ConsoleWindow* console)
{
    QAction* item = console->findChild<QAction*>("mnuAbout");
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    return qobject_cast<frmAbout*>(DialogHost::Find("frmAbout"));
}

// The order is the one the expected lists in afterStartUp follow: title, the three fixed labels,
// the three scanner labels, then the button.
QStringList TestAbout::texts(const frmAbout* box) const
{
    return {box->windowTitle(), box->Label4->text(), box->Label2->text(), box->Label1->text(),
            box->lblScanner->text(), box->lblSerial->text(), box->lblFirmware->text(), box->Command1->text()};
}

// The model goes in as an int so that QFETCH can read it back. The modal column says whether the
// box opens window-modal or modeless.
void TestAbout::afterStartUp_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("scanner");
    QTest::addColumn<bool>("modal");
    QTest::newRow("BC895XLT") << int(sim::Model::BC895)
                              << QStringList{"Scanner: BC895XLT", "Serial No. N/A", "Firmware Ver. N/A"} << false;
    // The start-up's cut of the simulated identity line.
    QTest::newRow("BC245XLT") << int(sim::Model::BC245)
                              << QStringList{"Scanner:  BC245XL", "Serial No. ,012345678", "Firmware Ver. 1.05"}
                              << true;
}

void TestAbout::afterStartUp()
{
    QFETCH(int, model);
    QFETCH(QStringList, scanner);
    QFETCH(bool, modal);
    ConsoleWindow* console = startUp(sim::Model(model));
    QVERIFY(console);
    frmAbout* box = about(console);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The expected list is the four fixed texts, then the row's three scanner lines, then the
    // button's "OK".
    QCOMPARE(texts(box), QStringList({"About Kelmora", "Kelmora", "Version: 1.00",
                                      "Computer Control Software for Trunking Scanners"})
                             + scanner + QStringList{"OK"});
    QCOMPARE(box->windowModality(), modal ? Qt::WindowModal : Qt::NonModal);
    // One instance: the item again brings the same box forward.
    QCOMPARE(about(console), box);
    // The console's visible boxes are counted, to prove that the second trigger brought one box
    // forward and opened no other.
    int shown = 0;
    for (frmAbout* b : console->findChildren<frmAbout*>())
        shown += b->isVisible();
    QCOMPARE(shown, 1);
}

// The swap is driven by ticks: the simulator changes its model, a tick on the BC895XLT console
// notices it, and Module1::Form2() then gives the BC245XLT console that took over.
void TestAbout::afterSwap()
{
    ConsoleWindow* bc895 = startUp(sim::Model::BC895);
    QVERIFY(bc895);
    sim_->setModel(sim::Model::BC245);
    bc895->runTick();
    settle();
    ConsoleWindow* bc245 = Module1::Form2();
    QVERIFY(bc245);
    bc245->Scantimer.stop();
    bc245->runTick();   // the tick's own cut of the identity line
    frmAbout* box = about(bc245);
    QVERIFY(box);
    // Unlike the start-up's cut (the BC245XLT row of afterStartUp_data), this tick keeps the whole
    // model name and serial number.
    QCOMPARE(box->lblScanner->text(), QString("Scanner:  BC245XLT"));
    QCOMPARE(box->lblSerial->text(), QString("Serial No. 0123456789"));
    QCOMPARE(box->lblFirmware->text(), QString("Firmware Ver. 1.05"));
    QCOMPARE(box->windowModality(), Qt::WindowModal);

    // And back: the BC895XLT's identity, modeless.
    box->close();
    sim_->setModel(sim::Model::BC895);
    bc245->runTick();
    settle();
    ConsoleWindow* again = Module1::Form4();
    QVERIFY(again);
    again->Scantimer.stop();
    again->runTick();   // the first tick sets the serial number and firmware to "N/A"
    box = about(again);
    QVERIFY(box);
    QCOMPARE(box->lblScanner->text(), QString("Scanner: BC895XLT"));
    QCOMPARE(box->lblFirmware->text(), QString("Firmware Ver. N/A"));
    QCOMPARE(box->windowModality(), Qt::NonModal);
}

// Module1's identity is changed after the console opens but before the box opens, and ModelName
// once more after it. The labels keep what they read at the opening: "BC245XLT", not the later
// "BC895XLT". An empty serial number gives "Serial No. ", with its trailing space.
void TestAbout::filledOnceAtOpening()
{
    ConsoleWindow* console = openConsole("BC895");
    QVERIFY(console);
    Module1::ModelName = "BC245XLT";
    Module1::SerialNumber.clear();
    Module1::FirmwareVersion = "1.1";
    frmAbout* box = about(console);
    QVERIFY(box);
    QCOMPARE(box->lblSerial->text(), QString("Serial No. "));
    Module1::ModelName = "BC895XLT";
    QCOMPARE(box->lblScanner->text(), QString("Scanner: BC245XLT"));
    QCOMPARE(box->lblFirmware->text(), QString("Firmware Ver. 1.1"));
}

void TestAbout::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close";
}

// Each row closes the box in its own way: the OK button, the Escape key, or close(). QPointer is
// used because closing may delete the box; the check accepts a deleted box or a hidden one.
void TestAbout::closing()
{
    QFETCH(QString, how);
    ConsoleWindow* console = openConsole("BC245");
    QVERIFY(console);
    QPointer<frmAbout> box = about(console);
    QVERIFY(box);
    if (how == "OK")
        QTest::mouseClick(box->Command1, Qt::LeftButton);
    else if (how == "Escape")
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->close();
    settle();
    QVERIFY(box.isNull() || !box->isVisible());
    // A new one opens afterwards.
    frmAbout* next = about(console);
    QVERIFY(next && next->isVisible());
}

// Two windows times three desktop font sizes give six rows.
void TestAbout::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("pointSize");   // of the desktop's font; 0: as it is
    for (const char* window : {"About", "start-up"}) {
        QTest::newRow(qPrintable(QString("%1, desktop font").arg(window))) << window << 0;
        QTest::newRow(qPrintable(QString("%1, 11 pt").arg(window))) << window << 11;
        QTest::newRow(qPrintable(QString("%1, 16 pt").arg(window))) << window << 16;
    }
}

// The design texts whole, in whatever font the desktop gives: none is cut
// off or hidden under another, and the window still fits the screen.
void TestAbout::everyTextShowsWhole()
{
    QFETCH(QString, window);
    QFETCH(int, pointSize);
    const DesktopFontSize fontSize(pointSize);

    QWidget* shown = nullptr;
    QPointer<Form1> splash;
    if (window == "About") {
        // The identity is filled in before the console opens, so the About box has scanner texts
        // to measure.
        Module1::ModelName = " BC245XLT";
        Module1::SerialNumber = "0123456789";
        Module1::FirmwareVersion = "1.05";
        shown = about(openConsole("BC245"));
        QVERIFY(shown);
    } else {
        splash = new Form1;
        // The splash's own timer is stopped so that it stays on the screen instead of going on to
        // the start-up.
        splash->Timer1.stop();
        splash->show();
        shown = splash;
        QCOMPARE(splash->lblVersion->text(), QString("Version 1.00"));
        QCOMPARE(splash->lblDescription->text(), QString("Computer Control Software for Trunking Scanners"));
    }
    // The guard deletes the splash on every way out, a failed check included. In the About rows
    // the pointer is null.
    auto closeSplash = qScopeGuard([&] { delete splash; });
    QVERIFY(QTest::qWaitForWindowExposed(shown, kWindowWaitMs));
    // 1366 by 700 pixels is the screen bound the window must keep to in every font size.
    QVERIFY(shown->width() <= 1366 && shown->height() <= 700);

    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    QList<QRect> placed;
    for (QLabel* l : labels) {
        // Empty labels are skipped; they show nothing that could be cut off.
        if (l->text().isEmpty())
            continue;
        const QString name = l->objectName();
        QVERIFY2(l->isVisibleTo(shown), qPrintable(name));
        const QFontMetrics fm(l->font());
        const QRect inside = l->contentsRect();
        // The whole text must fit on one line of the label's contents rect, measured in the
        // label's own font.
        QVERIFY2(inside.width() >= fm.horizontalAdvance(l->text()), qPrintable(name + ": " + l->text()));
        QVERIFY2(inside.height() >= fm.height(), qPrintable(name));
        // The label's rect in the window's coordinates must lie inside the window and clear of
        // every label placed before it.
        const QRect at(l->mapTo(shown, QPoint(0, 0)), l->size());
        QVERIFY2(shown->rect().contains(at), qPrintable(name));
        if (name == "Label3")
            continue;   // the title's shadow lies under the title by design
        for (const QRect& other : placed)
            QVERIFY2(!at.intersects(other), qPrintable(name));
        placed << at;
    }
    // At least three labels with text were checked, so that a window with next to nothing in it
    // can't pass.
    QVERIFY(placed.size() >= 3);
}

KELMORA_TEST_MAIN(TestAbout)
#include "test_about.moc"
