// The menu bars of both consoles: their trees, Exit, Reset, the help file and
// the caption timer of a minimized console.
#include "support/consolefixture.h"
#include "support/fifo.h"
#include "support/testmain.h"

#include "console/consolemenus.h"
#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "dialogs/dialoghost.h"
#include "link/module1.h"
#include "widgets/flexgrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

using namespace testing;

// Each test gets a fresh fixture from init, and cleanup tears it down. init also swaps the help
// opener for one that only records the URLs it is handed, so the help tests check the requested
// URL and no viewer is started.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    // Sets up the fixture, empties opened_ and installs an opener that appends each URL and
    // reports success. ConsoleMenus therefore treats every help request as shown until a test
    // installs another opener.
    void init();
    // Clears the opener before teardown, because the opener installed in init captures this and
    // writes into opened_.
    void cleanup();

    void menuTree_data();
    void menuTree();
    void reset_data();
    void reset();
    // exitMenu fetches a "model" column, which the fixture's shared model rows supply.
    void exitMenu_data() { models(); }
    void exitMenu();
    void help_data();
    void help();
    void helpFileHasItsIndex();
    void helpThatIsNoFileIsSaid_data();
    void helpThatIsNoFileIsSaid();
    void captionOfAMinimizedConsole_data();
    void captionOfAMinimizedConsole();
    void windowsOpenOnTheirConsole_data();
    void windowsOpenOnTheirConsole();

private:
    void models() { ConsoleFixture::modelRows(); }
    void open(const QString& model);
    // Returns whether the copy succeeded; help() verifies it before opening a console.
    bool placeHelpFile();
    // Looks the action up by object name among the console's children; the result is null when no
    // child has that name.
    QAction* action(const QString& name) const { return f_.console->findChild<QAction*>(name); }
    // Runs the console's caption timer procedure once.
    void captionTick();

    // Holds the open console, the prompt recorder and the simulated scanner that the tests reach
    // through f_.
    ConsoleFixture f_;
    // The URLs handed to the help opener, in call order.
    QList<QUrl> opened_;
};

void TestMenus::init()
{
    f_.setUp();
    opened_.clear();
    // Returning true tells ConsoleMenus that a viewer showed the help. The second half of help()
    // installs an opener that returns false to reach the failure message.
    ConsoleMenus::SetHelpOpener([this](const QUrl& url) {
        opened_ << url;
        return true;
    });
}

void TestMenus::cleanup()
{
    ConsoleMenus::SetHelpOpener(nullptr);
    f_.tearDown();
}

bool TestMenus::placeHelpFile()
{
    // The help file beside the program, as an installation puts it.
    const QString path = QCoreApplication::applicationDirPath() + "/Kelmora.html";
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first.
    QFile::remove(path);
    return QFile::copy(QStringLiteral(KELMORA_HELP_FILE), path);
}

void TestMenus::open(const QString& model)
{
    // QVERIFY returns from a void function, which is why the fixture's open is wrapped in this
    // helper.
    QVERIFY(f_.open(model));
}

void TestMenus::captionTick()
{
    // Picks the caption timer slot by console class: Form4's is Timer2 and Form2's is Timer1. Any
    // other console is left alone. Calling the slot directly runs one tick without waiting for the
    // interval.
    if (auto* f4 = qobject_cast<Form4*>(f_.console.data()))
        f4->Timer2_Timer();
    else if (auto* f2 = qobject_cast<Form2*>(f_.console.data()))
        f2->Timer1_Timer();
}

// Each row is the whole menu bar in order. It has the shared File and Conventional menus, a
// Trunked menu that differs by model (the BC245XLT adds Custom Fleet Map), and the shared View and
// Help menus.
void TestMenus::menuTree_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("tree");   // "menu: item item ..." by caption, "-" a separator
    const QStringList common = {
        "&File: &New Frequency File... | &Open Frequency File... | &Save Frequency File... | - | &Import from APF... | "
        "&Export To APF... | - | E&xit",
        "&Conventional: &Upload To Scanner... | &Download From Scanner... | &Reset Scanner"};
    const QStringList tail = {"&View: &Quickview Window", "&Help: &Contents | &Search | - | &About..."};
    QTest::newRow("BC895XLT") << "BC895"
                              << common + QStringList{"&Trunked: &Upload to Scanner... | &Download From Scanner..."} + tail;
    QTest::newRow("BC245XLT") << "BC245"
                              << common + QStringList{"&Trunked: &Upload to Scanner... | &Download From Scanner... | "
                                                      "&Custom Fleet Map..."} + tail;
}

void TestMenus::menuTree()
{
    QFETCH(QString, model);
    QFETCH(QStringList, tree);
    open(model);
    QStringList seen;
    // Walks the top-level entries in menu bar order, so the comparison checks order as well as
    // captions. text() keeps the ampersands, so mnemonics are compared too.
    for (QAction* top : f_.console->menuBar()->actions()) {
        QStringList items;
        // Each top-level entry is expected to carry a submenu here.
        for (QAction* a : top->menu()->actions())
            items << (a->isSeparator() ? QString("-") : a->text());
        seen << top->text() + ": " + items.join(" | ");
    }
    QCOMPARE(seen, tree);
    // What this console does itself is in use; the dialogs' items follow their windows.
    for (const char* name : {"mnuNew", "mnuOpenConv", "mnuSaveConv", "mnuExit", "mnuReset", "mnuContents", "mnuSearch"})
        QVERIFY2(action(name) && action(name)->isEnabled(), name);
    // The F1 rows of help() depend on this shortcut reaching Contents.
    QCOMPARE(action("mnuContents")->shortcut(), QKeySequence(Qt::Key_F1));
}

// Both answers on both models, so each console is checked to send nothing after No.
void TestMenus::reset_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("answer");
    QTest::newRow("BC895XLT, No") << "BC895" << int(Prompt::No);
    QTest::newRow("BC895XLT, Yes") << "BC895" << int(Prompt::Yes);
    QTest::newRow("BC245XLT, No") << "BC245" << int(Prompt::No);
    QTest::newRow("BC245XLT, Yes") << "BC245" << int(Prompt::Yes);
}

void TestMenus::reset()
{
    QFETCH(QString, model);
    QFETCH(int, answer);
    open(model);
    // A cell is filled before the reset so the test can show afterwards that the reset leaves the
    // grid untouched.
    f_.console->MSFlexGrid1->setTextMatrix(1, 1, "146.5200");
    // Queues the answer that the next prompt will receive.
    f_.prompts->answerNext(Prompt::Answer(answer));
    action("mnuReset")->trigger();

    // Exactly one confirmation is asked, whatever the answer.
    QCOMPARE(f_.prompts->requests.size(), 1);
    const Prompt::Request& q = f_.prompts->requests.first();
    QCOMPARE(q.text, QString("WARNING: ALL CHANNELS OF YOUR SCANNER WILL BE CLEARED!!! Continue?"));
    QCOMPARE(q.title, QString("Confirm Scanner Reset"));
    QCOMPARE(q.icon, Prompt::Exclamation);
    QCOMPARE(q.buttons, Prompt::YesNo);
    const bool yes = answer == Prompt::Yes;
    // Only Yes sends anything to the simulated scanner, and then only the single "AC" command.
    QCOMPARE(toQt(f_.sim->commands()), yes ? QStringList{"AC"} : QStringList{});
    const sim::ScannerState s = f_.sim->state();
    // The first channel lives in the model-specific part of the simulated state.
    const long first = model == "BC895" ? s.bc895.channels[0].frequency : s.bc245.channels[0].frequency;
    QCOMPARE(first == 0, yes);   // the simulated scanner's memory is cleared only after Yes
    QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(1, 1), QString("146.5200"));   // the grids stay
}

// The first Exit is answered No and must leave the console showing. The second is answered Yes and
// must end the program and close the serial port.
void TestMenus::exitMenu()
{
    QFETCH(QString, model);
    open(model);
    f_.prompts->answerNext(Prompt::No);
    action("mnuExit")->trigger();
    // texts() lists every prompt so far, so this also shows that No asked nothing more.
    QCOMPARE(f_.prompts->texts(), QStringList{"Exit Kelmora?"});
    QVERIFY(f_.console && f_.console->isVisible());
    f_.prompts->answerNext(Prompt::Yes);
    action("mnuExit")->trigger();
    QVERIFY(Module1::ProgramEnding());
    QVERIFY(!f_.console->MSComm1.PortOpen());
}

// Contents and F1 open the file without a fragment, and Search opens it at "keywords". These match
// the ids that helpFileHasItsIndex looks for.
void TestMenus::help_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("BC895XLT contents") << "BC895" << "mnuContents" << "";
    QTest::newRow("BC895XLT search") << "BC895" << "mnuSearch" << "keywords";
    QTest::newRow("BC245XLT contents") << "BC245" << "mnuContents" << "";
    QTest::newRow("BC245XLT search") << "BC245" << "mnuSearch" << "keywords";
    QTest::newRow("BC895XLT F1") << "BC895" << "F1" << "";
    QTest::newRow("BC245XLT F1") << "BC245" << "F1" << "";
}

void TestMenus::help()
{
    QFETCH(QString, model);
    QFETCH(QString, item);
    QFETCH(QString, fragment);
    QVERIFY(placeHelpFile());
    open(model);
    // A key click reaches the F1 shortcut only on the active window, so the test waits until the
    // console is active before sending it.
    if (item == "F1") {
        f_.console->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_.console, kWindowWaitMs));
        QTest::keyClick(f_.console, Qt::Key_F1);
    } else {
        action(item)->trigger();
    }
    // When the opener reports success, help opens exactly once and asks no prompt.
    QCOMPARE(opened_.size(), 1);
    const QUrl url = opened_.first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QCoreApplication::applicationDirPath() + "/Kelmora.html");
    QCOMPARE(url.fragment(), fragment);
    QVERIFY(f_.prompts->requests.isEmpty());

    // A desktop without a viewer: the message names the file to open by hand.
    ConsoleMenus::SetHelpOpener([](const QUrl&) { return false; });
    if (item == "F1")
        QTest::keyClick(f_.console, Qt::Key_F1);
    else
        action(item)->trigger();
    // Exactly one message, because the first half of the test asked none.
    QCOMPARE(f_.prompts->requests.size(), 1);
    const Prompt::Request& q = f_.prompts->requests.first();
    // The path is shown with native separators, so it reads as the user's system writes paths.
    QCOMPARE(q.text, "No program on this computer could show the help. You can open the help file yourself: "
                         + QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/Kelmora.html"));
    QCOMPARE(q.title, QString("Help Not Available"));
    QCOMPARE(q.buttons, Prompt::OKOnly);
    // A failed help request leaves the console open.
    QVERIFY(f_.console->isVisible());
}

// Checks the shipped help file for both anchors as raw byte substrings, without parsing the HTML.
void TestMenus::helpFileHasItsIndex()
{
    QFile f(QStringLiteral(KELMORA_HELP_FILE));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    QVERIFY(html.contains("id=\"contents\""));
    QVERIFY(html.contains("id=\"keywords\""));
}

void TestMenus::helpThatIsNoFileIsSaid_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a FIFO") << "fifo";
}

// With nothing at the help path, or a FIFO in its place, the opener is never called. The message
// gives the path and the reason.
void TestMenus::helpThatIsNoFileIsSaid()
{
    QFETCH(QString, what);
    const QString path = QCoreApplication::applicationDirPath() + "/Kelmora.html";
    QFile::remove(path);
    // The FIFO is held for the whole test so it is still at the path when Contents is triggered.
    std::unique_ptr<Fifo> fifo;
    if (what == "fifo")
        fifo = std::make_unique<Fifo>(path);
    open("BC895");
    action("mnuContents")->trigger();
    QVERIFY(opened_.isEmpty());
    // arg(path, reason) fills %1 with the path and %2 with the reason.
    QCOMPARE(f_.prompts->texts(), QStringList{QString("The help file %1 cannot be opened: %2.")
                                                  .arg(path, what == "fifo" ? "Not a file" : "File not found")});
    QCOMPARE(f_.prompts->requests.first().title, QString("Help"));
}

// Both consoles update the caption every 1000 ms.
void TestMenus::captionOfAMinimizedConsole_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("interval");
    QTest::newRow("BC895XLT") << "BC895" << 1000;
    QTest::newRow("BC245XLT") << "BC245" << 1000;
}

void TestMenus::captionOfAMinimizedConsole()
{
    QFETCH(QString, model);
    QFETCH(int, interval);
    open(model);
    // Binds to the console's own timer member, whose name differs by model.
    QTimer& caption = model == "BC895" ? qobject_cast<Form4*>(f_.console.data())->Timer2
                                       : qobject_cast<Form2*>(f_.console.data())->Timer1;
    QVERIFY(caption.isActive());
    QCOMPARE(caption.interval(), interval);
    QLabel* alpha = f_.console->findChild<QLabel*>("Alpha");
    const QString title = f_.console->windowTitle();
    alpha->setText("COUNTY FIRE");
    f_.console->Frequency->setText("154.4300");

    captionTick();   // not minimized: nothing
    QCOMPARE(f_.console->windowTitle(), title);
    f_.console->showMinimized();
    captionTick();
    // While minimized, a non-empty Alpha text becomes the caption.
    QCOMPARE(f_.console->windowTitle(), QString("COUNTY FIRE"));
    alpha->setText("");
    captionTick();
    // When Alpha is empty, the frequency text is used instead.
    QCOMPARE(f_.console->windowTitle(), QString("154.4300"));
    f_.console->showNormal();
    f_.console->Frequency->setText("155.0000");
    captionTick();
    QCOMPARE(f_.console->windowTitle(), QString("154.4300"));   // kept until a file command sets it
}

// Each row names a menu action and the object name under which DialogHost::Find looks up the
// window it opens.
void TestMenus::windowsOpenOnTheirConsole_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("BC895XLT: conventional download") << "BC895" << "mnuDownload" << "frmDownload";
    QTest::newRow("BC895XLT: conventional upload") << "BC895" << "mnuUpload" << "frmUpload";
    QTest::newRow("BC895XLT: APF export") << "BC895" << "mnuExport" << "Form8";
    QTest::newRow("BC245XLT: conventional download") << "BC245" << "mnuDownload" << "frmDownload";
    QTest::newRow("BC245XLT: trunked upload") << "BC245" << "mnuUploadTrunk" << "frmUploadtrs";
    QTest::newRow("BC245XLT: trunked download") << "BC245" << "mnuOwnloadTrunk" << "frmDownloadtrs";
    QTest::newRow("BC245XLT: fleet map") << "BC245" << "mnuCustom" << "Form5";
    QTest::newRow("BC245XLT: APF import") << "BC245" << "mnuImport" << "Form7";
    QTest::newRow("BC245XLT: About") << "BC245" << "mnuAbout" << "frmAbout";
}

void TestMenus::windowsOpenOnTheirConsole()
{
    // Without a window manager to place them, the menus' windows still open
    // on their console, clear of its menu bar, and stay above it.
    QFETCH(QString, model);
    QFETCH(QString, item);
    QFETCH(QString, window);
    open(model);
    ConsoleWindow& c = *f_.console;
    // Puts the console at a known spot so the window's placement is measured against a fixed
    // frame.
    c.move(40, 30);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c, kWindowWaitMs));
    action(item)->trigger();
    QWidget* w = DialogHost::Find(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w, kWindowWaitMs));

    // The opened window's native window must have the console's window as its transient parent.
    QVERIFY(w->windowHandle() && w->windowHandle()->transientParent() == c.windowHandle());
    // The window system marks only a dialog window as its console's, to keep
    // above it when the console is clicked.
    QCOMPARE(w->windowType(), Qt::Dialog);
    // Frame geometries include decorations and are in global coordinates.
    const QRect console = c.frameGeometry();
    const QRect at = w->frameGeometry();
    // The menu bar's rectangle is mapped to global coordinates so it can be compared with the
    // window's frame.
    const QRect menuBar(c.menuBar()->mapToGlobal(QPoint(0, 0)), c.menuBar()->size());
    // On failure, the window's position is printed in the message.
    QVERIFY2(console.contains(at.center()), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
    QVERIFY2(!at.intersects(menuBar), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
    // The whole window frame must lie inside the screen's available area.
    QVERIFY(w->screen()->availableGeometry().contains(at));
    // Closed so the next row looks up only its own window.
    w->close();
}

KELMORA_TEST_MAIN(TestMenus)
#include "test_menus.moc"
