// The menu bars of both consoles: their trees, Exit, Reset, the help file and
// the caption timer of a minimized console.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console/consolemenus.h"
#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "link/module1.h"
#include "widgets/flexgrid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

using namespace testing;

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuTree_data();
    void menuTree();
    void reset_data();
    void reset();
    void exitMenu_data() { models(); }
    void exitMenu();
    void help_data();
    void help();
    void helpFileHasItsIndex();
    void captionOfAMinimizedConsole_data();
    void captionOfAMinimizedConsole();

private:
    void models();
    void open(const QString& model);
    QAction* action(const QString& name) const { return console_->findChild<QAction*>(name); }
    // Runs the console's caption timer procedure once.
    void captionTick();

    std::unique_ptr<sim::ScannerSim> sim_;
    std::unique_ptr<PromptRecorder> prompts_;
    QPointer<ConsoleWindow> console_;
    QList<QUrl> opened_;
};

void TestMenus::init()
{
    resetProgram();
    setSearchListPresent(true);
    RegisterConsoles();
    prompts_ = std::make_unique<PromptRecorder>();
    opened_.clear();
    ConsoleMenus::SetHelpOpener([this](const QUrl& url) {
        opened_ << url;
        return true;
    });
}

void TestMenus::cleanup()
{
    ConsoleMenus::SetHelpOpener(nullptr);
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

void TestMenus::models()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("BC895XLT") << "BC895";
    QTest::newRow("BC245XLT") << "BC245";
}

void TestMenus::open(const QString& model)
{
    sim_ = startSim(model == "BC895" ? sim::Model::BC895 : sim::Model::BC245);
    console_ = openConsole(model);
    QVERIFY(console_);
    prompts_->clear();
    sim_->clearCommands();
}

void TestMenus::captionTick()
{
    if (auto* f4 = qobject_cast<Form4*>(console_.data()))
        f4->Timer2_Timer();
    else if (auto* f2 = qobject_cast<Form2*>(console_.data()))
        f2->Timer1_Timer();
}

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
    for (QAction* top : console_->menuBar()->actions()) {
        QStringList items;
        for (QAction* a : top->menu()->actions())
            items << (a->isSeparator() ? QString("-") : a->text());
        seen << top->text() + ": " + items.join(" | ");
    }
    QCOMPARE(seen, tree);
    // What this console does itself is in use; the dialogs' items follow their windows.
    for (const char* name : {"mnuNew", "mnuOpenConv", "mnuSaveConv", "mnuExit", "mnuReset", "mnuContents", "mnuSearch"})
        QVERIFY2(action(name) && action(name)->isEnabled(), name);
    QCOMPARE(action("mnuContents")->shortcut(), QKeySequence(Qt::Key_F1));
}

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
    console_->MSFlexGrid1->setTextMatrix(1, 1, "146.5200");
    prompts_->answerNext(Prompt::Answer(answer));
    action("mnuReset")->trigger();

    QCOMPARE(prompts_->requests.size(), 1);
    const Prompt::Request& q = prompts_->requests.first();
    QCOMPARE(q.text, QString("WARNING: ALL CHANNELS OF YOUR SCANNER WILL BE CLEARED!!! Continue?"));
    QCOMPARE(q.title, QString("Confirm Scanner Reset"));
    QCOMPARE(q.icon, Prompt::Exclamation);
    QCOMPARE(q.buttons, Prompt::YesNo);
    const bool yes = answer == Prompt::Yes;
    QCOMPARE(toQt(sim_->commands()), yes ? QStringList{"AC"} : QStringList{});
    const sim::ScannerState s = sim_->state();
    const long first = model == "BC895" ? s.bc895.channels[0].frequency : s.bc245.channels[0].frequency;
    QCOMPARE(first == 0, yes);   // the simulated scanner's memory is cleared only after Yes
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(1, 1), QString("146.5200"));   // the grids stay
}

void TestMenus::exitMenu()
{
    QFETCH(QString, model);
    open(model);
    prompts_->answerNext(Prompt::No);
    action("mnuExit")->trigger();
    QCOMPARE(prompts_->texts(), QStringList{"Exit Kelmora?"});
    QVERIFY(console_ && console_->isVisible());
    prompts_->answerNext(Prompt::Yes);
    action("mnuExit")->trigger();
    QVERIFY(Module1::ProgramEnding());
    QVERIFY(!console_->MSComm1.PortOpen());
}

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
    open(model);
    if (item == "F1") {
        console_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(console_));
        QTest::keyClick(console_, Qt::Key_F1);
    } else {
        action(item)->trigger();
    }
    QCOMPARE(opened_.size(), 1);
    const QUrl url = opened_.first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QCoreApplication::applicationDirPath() + "/Kelmora.html");
    QCOMPARE(url.fragment(), fragment);
    QVERIFY(prompts_->requests.isEmpty());

    // A desktop without a viewer: nothing happens, nothing is asked.
    ConsoleMenus::SetHelpOpener([](const QUrl&) { return false; });
    action(item == "F1" ? "mnuContents" : item)->trigger();
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(console_->isVisible());
}

void TestMenus::helpFileHasItsIndex()
{
    QFile f(QStringLiteral(KELMORA_HELP_FILE));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    QVERIFY(html.contains("id=\"contents\""));
    QVERIFY(html.contains("id=\"keywords\""));
}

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
    QTimer& caption = model == "BC895" ? qobject_cast<Form4*>(console_.data())->Timer2
                                       : qobject_cast<Form2*>(console_.data())->Timer1;
    QVERIFY(caption.isActive());
    QCOMPARE(caption.interval(), interval);
    QLabel* alpha = console_->findChild<QLabel*>("Alpha");
    const QString title = console_->windowTitle();
    alpha->setText("COUNTY FIRE");
    console_->Frequency->setText("154.4300");

    captionTick();   // not minimized: nothing
    QCOMPARE(console_->windowTitle(), title);
    console_->showMinimized();
    captionTick();
    QCOMPARE(console_->windowTitle(), QString("COUNTY FIRE"));
    alpha->setText("");
    captionTick();
    QCOMPARE(console_->windowTitle(), QString("154.4300"));
    console_->showNormal();
    console_->Frequency->setText("155.0000");
    captionTick();
    QCOMPARE(console_->windowTitle(), QString("154.4300"));   // kept until a file command sets it
}

KELMORA_TEST_MAIN(TestMenus)
#include "test_menus.moc"
