// The compact views of both consoles: opened from the View menu over a
// hidden console that keeps polling, always on top, the copy of the display,
// the place kept in twips per model (and brought back onto the screen),
// and the closing by a click or a key that brings the console back.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console/compactview.h"
#include "console/viewposition.h"
#include "console_bc245xlt/form2.h"
#include "console_bc245xlt/form9.h"
#include "console_bc245xlt/frontpanel.h"
#include "console_bc895xlt/form4.h"
#include "console_bc895xlt/quickview.h"
#include "consoles.h"
#include "link/module1.h"
#include "link/settings.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using namespace testing;

class TestCompactView : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test.
    void initTestCase() { RegisterConsoles(); }
    void init();
    void cleanup();

    void opensOverTheHiddenConsole_data() { models(); }
    void opensOverTheHiddenConsole();
    void placeKeptInTwips_data() { models(); }
    void placeKeptInTwips();
    void placesKeptApart();
    void storedPlaceOffTheScreen_data();
    void storedPlaceOffTheScreen();
    void bc895DisplayCopied();
    void bc245DisplayCopied();
    void closing_data();
    void closing();
    void swapClosesTheViewWithItsConsole();

private:
    void models();
    // Opens the model's console on a simulated scanner, then its view from the menu.
    CompactView* openView(const QString& model);
    QRect home() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Created for each test in init and destroyed in cleanup.
    std::unique_ptr<PromptRecorder> prompts_;
    // Created by the first openView of a test and kept for its later calls.
    std::unique_ptr<sim::ScannerSim> sim_;
    // Set by openView; the program owns the console.
    ConsoleWindow* console_ = nullptr;
};

void TestCompactView::init()
{
    // resetProgram runs both before and after each test.
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestCompactView::cleanup()
{
    prompts_.reset();
    resetProgram();
    // The simulator goes last, after resetProgram, so it still exists while the program is reset.
    sim_.reset();
}

void TestCompactView::models()
{
    QTest::addColumn<QString>("model");
    // The tag is the full name; the data is the short key used for settings sections and
    // openConsole.
    QTest::newRow("BC895XLT") << "BC895";
    QTest::newRow("BC245XLT") << "BC245";
}

CompactView* TestCompactView::openView(const QString& model)
{
    // A second openView in the same test reuses the first simulator and its model.
    if (!sim_)
        sim_ = startSim(model == "BC895" ? sim::Model::BC895 : sim::Model::BC245);
    console_ = openConsole(model);
    // Returns nullptr when the console does not open or its View menu entry is missing or
    // disabled; callers QVERIFY the result.
    if (!console_)
        return nullptr;
    console_->show();
    QAction* qv = console_->findChild<QAction*>("mnuQV");
    if (!qv || !qv->isEnabled())
        return nullptr;
    qv->trigger();
    // The view is looked up by its console, so the return value is what the menu actually opened.
    return CompactView::Find(console_);
}

void TestCompactView::opensOverTheHiddenConsole()
{
    QFETCH(QString, model);
    CompactView* view = openView(model);
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), model == "BC895" ? QString(" BC895xlt - Quick View") : QString("Quick View - BC245xlt"));
    QCOMPARE(view->objectName(), model == "BC895" ? QString("QuickView") : QString("Form9"));
    QVERIFY(view->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(view->isVisible());
    QVERIFY(view->Timer1.isActive());
    // The view copies the display every 10 ms.
    QCOMPARE(view->Timer1.interval(), 10);
    // The console is hidden but not unloaded.
    QVERIFY(!console_->isVisible());
    QVERIFY(!console_->isUnloaded());

    // Hidden, the console keeps polling the scanner.
    sim_->clearCommands();
    console_->runTick();
    // A fresh command list with SI first shows the hidden console still polls the scanner.
    QCOMPARE(toQt(sim_->commands()).value(0), QString("SI"));

    // The menu once more brings the same view forward.
    console_->findChild<QAction*>("mnuQV")->trigger();
    QCOMPARE(CompactView::Find(console_), view);
    int views = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        views += qobject_cast<CompactView*>(w) && w->isVisible();
    QCOMPARE(views, 1);
}

void TestCompactView::placeKeptInTwips()
{
    QFETCH(QString, model);
    CompactView* view = openView(model);
    QVERIFY(view);
    // First opening: the bottom right corner, frame and title bar included.
    const QSize outer = view->size() + QSize(6, 25);
    // For example, with an available area from 0,0 to 1920 × 1040 and a 200 × 100 view, the outer
    // size is 206 × 125 and the view opens at 1714, 915.
    QCOMPARE(view->pos(), QPoint(home().right() + 1 - outer.width(), home().bottom() + 1 - outer.height()));

    view->move(40, 70);
    view->close();
    settle();
    const double tpp = CompactView::TwipsPerPixel();
    // The place is stored in twips; at 15 twips a pixel, 40 pixels is stored as 600.
    QCOMPARE(GetSetting(model, "QVLeft", ""), TwipsText(40, tpp));
    QCOMPARE(GetSetting(model, "QVTop", ""), TwipsText(70, tpp));
    // The stored text is a whole number, 40 pixels times twips per pixel, rounded.
    QCOMPARE(GetSetting(model, "QVLeft", "").toInt(), qRound(40 * tpp));

    view = openView(model);
    QVERIFY(view);
    // Opened again, the view returns to the place stored.
    QCOMPARE(view->pos(), QPoint(40, 70));
}

void TestCompactView::placesKeptApart()
{
    SaveSetting("BC895", "QVLeft", TwipsText(30, CompactView::TwipsPerPixel()));
    SaveSetting("BC895", "QVTop", TwipsText(30, CompactView::TwipsPerPixel()));
    CompactView* view = openView("BC245");
    QVERIFY(view);
    // The BC895 place is not used for the BC245 view, so each model keeps its own.
    QVERIFY(view->pos() != QPoint(30, 30));
    view->move(10, 20);
    view->close();
    settle();
    QCOMPARE(GetSetting("BC895", "QVLeft", ""), TwipsText(30, CompactView::TwipsPerPixel()));
    // Only the BC245 section gets the new place; the BC895 one is untouched.
    QCOMPARE(GetSetting("BC245", "QVTop", ""), TwipsText(20, CompactView::TwipsPerPixel()));
}

void TestCompactView::storedPlaceOffTheScreen_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<int>("x");   // -1: anywhere, as long as the view is on the screen
    QTest::addColumn<int>("y");
    // At 15 twips a pixel, "1500" is 100 pixels; the left place far off the screen is pulled back
    // while the top is kept.
    QTest::newRow("left of every screen") << "-999999" << "1500" << -1 << 100;
    QTest::newRow("far below") << "0" << "99999999999999" << 0 << -1;
    // A top of -300 twips, -20 pixels, would put the title bar above the screen, so only x is
    // fixed.
    QTest::newRow("title bar above the screen") << "1500" << "-300" << 100 << -1;
    // Places that do not read as numbers give 0, 0.
    QTest::newRow("not numbers") << "abc" << "" << 0 << 0;
    QTest::newRow("exponent is no number") << "1e3" << "12.5.1" << 0 << 0;
}

void TestCompactView::storedPlaceOffTheScreen()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(int, x);
    QFETCH(int, y);
    const double tpp = CompactView::TwipsPerPixel();
    auto twips = [tpp](const QString& t) {
        // The fixed pixel places of the table are written for 15 twips a pixel.
        bool ok = false;
        const double v = t.toDouble(&ok);
        // Only values that parse and lie under 1e6 are rescaled; at 20 twips a pixel, "1500"
        // becomes "2000", again 100 pixels. Other texts are stored as written.
        return ok && qAbs(v) < 1e6 && tpp != 15 ? QString::number(qRound(v / 15 * tpp)) : t;
    };
    SaveSetting("BC895", "QVLeft", twips(left));
    SaveSetting("BC895", "QVTop", twips(top));
    CompactView* view = openView("BC895");
    QVERIFY(view);
    // The outer rectangle, frame and title bar included.
    const QRect onScreen(view->pos(), view->size() + QSize(6, 25));
    // The corner and a second point 47 right and 23 down must both lie on the available area.
    QVERIFY2(home().contains(onScreen.topLeft()) && home().contains(QPoint(onScreen.left() + 47, onScreen.top() + 23)),
             qPrintable(QStringLiteral("%1,%2").arg(onScreen.left()).arg(onScreen.top())));
    if (x >= 0)
        QCOMPARE(view->pos().x(), x);
    if (y >= 0)
        QCOMPARE(view->pos().y(), y);
}

void TestCompactView::bc895DisplayCopied()
{
    auto* view = qobject_cast<QuickView*>(openView("BC895"));
    QVERIFY(view);
    auto* form = qobject_cast<Form4*>(console_);
    const QString colourAtOpening = view->Label1->styleSheet();
    // The console's default back colour, #ffff80, is taken into the view's stylesheet.
    QVERIFY(colourAtOpening.contains(QColor(0xFF, 0xFF, 0x80).name()));

    form->Alpha->setText("County Fire");
    form->Channel->setText("P  12");
    form->Frequency->setText("154.4300");
    form->CTCSS->setText("88.5");
    form->CtcssStat->setText("CTCSS");
    for (QWidget* w : std::initializer_list<QWidget*>{form->Bankltr[0], form->Bankltr[9], form->Smeter[0], form->Smeter[1],
                                                      form->Trunk, form->Scan, form->Wx, form->LO, form->Line})
        w->show();
    form->MHZ->hide();
    // Changed after opening, so the view must keep its first colour.
    form->setBackColor(0x00FF00);
    // Called directly for one copy instead of waiting for the timer.
    view->Timer1_Timer();

    QCOMPARE(view->Alpha->text(), QString("County Fire"));
    QCOMPARE(view->Channel->text(), QString("P  12"));
    QCOMPARE(view->Frequency->text(), QString("154.4300"));
    QCOMPARE(view->CTCSS->text(), QString("88.5"));
    for (int k = 0; k < 10; ++k)
        QCOMPARE(view->Bankltr[k]->isHidden(), k != 0 && k != 9);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(view->Smeter[i]->isHidden(), i > 1);
    QVERIFY(!view->Trunk->isHidden() && !view->Scan->isHidden() && !view->Wx->isHidden() && !view->LO->isHidden());
    QVERIFY(view->Search->isHidden() && view->Hold->isHidden() && view->MHZ->isHidden());
    QVERIFY(view->Line->isHidden());   // never shown
    // The colour was taken once, at opening.
    QCOMPARE(view->Label1->styleSheet(), colourAtOpening);

    // A tick on the hidden console reaches the view with the next copy.
    sim_->update([](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channel = 31;
    });
    // The hidden console polls the new state and updates its own display; the copy below carries
    // that update to the view.
    console_->runTick();
    view->Timer1_Timer();
    QCOMPARE(view->Frequency->text(), QString("462.5625"));
    QCOMPARE(view->Channel->text(), QString("P  31"));   // the priority channel of bank B
}

void TestCompactView::bc245DisplayCopied()
{
    auto* view = qobject_cast<Form9*>(openView("BC245"));
    QVERIFY(view);
    auto* form = qobject_cast<Form2*>(console_);
    // The BC245XLT view opens dark grey.
    QCOMPARE(BackColor(view), QColor(64, 64, 64));

    form->Alpha->setText("Dispatch");
    form->TrunkType->setText("E");
    form->TrunkType->show();
    form->Channel->hide();
    form->Frequency->setText("851.5125");
    form->Bank[3]->hide();
    form->Bankltr[4]->show();
    form->Keylock->show();
    form->Police->show();
    // The display takes the colour of the lightoff label.
    SetBackColor(form->Display, BackColor(form->lightoff));
    view->Timer1_Timer();

    QCOMPARE(view->Alpha->text(), QString("Dispatch"));
    QCOMPARE(view->TrunkType->text(), QString("E"));
    QVERIFY(!view->TrunkType->isHidden());
    QVERIFY(view->Channel->isHidden());
    QCOMPARE(view->Frequency->text(), QString("851.5125"));
    QVERIFY(view->Bank[3]->isHidden() && !view->Bank[2]->isHidden() && !view->Bank[10]->isHidden());
    QVERIFY(!view->Bankltr[4]->isHidden() && view->Bankltr[5]->isHidden());
    QVERIFY(!view->Keylock->isHidden() && !view->Police->isHidden());
    // The display light follows on every copy.
    QCOMPARE(BackColor(view->Display), BackColor(form->lightoff));
    SetBackColor(form->Display, BackColor(form->lighton));
    form->TrunkType->hide();
    view->Timer1_Timer();
    QCOMPARE(BackColor(view->Display), BackColor(form->lighton));
    // A control hidden again on the console is hidden in the view too.
    QVERIFY(view->TrunkType->isHidden());
}

void TestCompactView::closing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    // Both models are checked against the same seven ways to close.
    for (const char* model : {"BC895", "BC245"}) {
        QTest::addRow("%s key", model) << model << "key" << true;
        QTest::addRow("%s enter", model) << model << "enter" << true;
        // Shift alone does not close the view; other keys do.
        QTest::addRow("%s shift alone", model) << model << "shift" << false;
        QTest::addRow("%s click on the frame", model) << model << "click frame" << true;
        QTest::addRow("%s right click on the frame", model) << model << "right click frame" << true;
        // A click on the display does not close the view; a click on the frame does.
        QTest::addRow("%s click on the display", model) << model << "click display" << false;
        QTest::addRow("%s close box", model) << model << "close" << true;
    }
}

void TestCompactView::closing()
{
    QFETCH(QString, model);
    QFETCH(QString, how);
    QFETCH(bool, closes);
    QPointer<CompactView> view = openView(model);
    QVERIFY(view);
    // A point 4 pixels in from the left edge, half way down the view.
    const QPoint frame(4, view->height() / 2);
    QLabel* display = view->findChild<QLabel*>("Frequency");
    if (how == "key")
        QTest::keyClick(view, Qt::Key_A);
    else if (how == "enter")
        QTest::keyClick(view, Qt::Key_Return);
    else if (how == "shift")
        QTest::keyClick(view, Qt::Key_Shift);
    else if (how == "click frame")
        QTest::mouseClick(view, Qt::LeftButton, {}, frame);
    else if (how == "right click frame")
        QTest::mouseClick(view, Qt::RightButton, {}, frame);
    else if (how == "click display")
        QTest::mouseClick(display, Qt::LeftButton);
    else
        view->close();
    // Lets the close and deletion finish before the checks.
    settle();
    // The QPointer is null exactly when the view was closed and deleted.
    QCOMPARE(view.isNull(), closes);
    QCOMPARE(console_->isVisible(), closes);
    // The place is saved only when the view closes.
    QCOMPARE(!GetSetting(model, "QVLeft", "").isEmpty(), closes);
    // Closing the view never unloads its console.
    QVERIFY(!console_->isUnloaded());
}

void TestCompactView::swapClosesTheViewWithItsConsole()
{
    QPointer<CompactView> view = openView("BC895");
    QVERIFY(view);
    QPointer<ConsoleWindow> old = console_;
    // A BC245XLT answers: the hidden console hands over at its next tick.
    sim_->setModel(sim::Model::BC245);
    old->runTick();
    QVERIFY(old->isUnloaded());
    ConsoleWindow* now = Module1::Form2();
    QVERIFY(now && now->isVisible());
    // If the view survived the swap, it runs one more copy before the check.
    if (view)
        view->Timer1_Timer();
    settle();
    QVERIFY(view.isNull());
    QVERIFY(old.isNull() || !old->isVisible());
    QVERIFY(now->isVisible());
    // A view closed with its console still saves its place.
    QVERIFY(!GetSetting("BC895", "QVLeft", "").isEmpty());
}

KELMORA_TEST_MAIN(TestCompactView)
#include "test_compactview.moc"
