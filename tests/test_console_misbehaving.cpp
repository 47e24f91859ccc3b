// Both consoles under a misbehaving scanner and hostile settings: a line
// that hangs up and comes back, garbage in place of an identity, lines that
// stop or crawl, ports that cannot be opened, a COM option chosen again,
// exit while the consoles swap, a small screen, a stored colour out of range,
// and a scanner that answers the panel's second carriage return.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "files/frequencyfile.h"
#include "link/module1.h"
#include "link/portproblem.h"
#include "link/settings.h"
#include "widgets/flexgrid.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <unistd.h>

using namespace testing;

namespace {

// Any text other than exactly "BC245" picks the BC895 simulator, so a lower-case "bc245" would
// start a BC895.
sim::Model simModel(const QString& model)
{
    return model == QLatin1String("BC245") ? sim::Model::BC245 : sim::Model::BC895;
}

// Uses the same rule as simModel: "BC245" gives "BC895", and every other text gives "BC245".
QString otherModel(const QString& model)
{
    return model == QLatin1String("BC245") ? QStringLiteral("BC895") : QStringLiteral("BC245");
}

} // namespace

// QtTest runs each private slot as a test, and a slot named with "_data" supplies the rows that
// its test fetches with QFETCH.
class TestConsoleMisbehaving : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hangUpThenReconnect_data();
    void hangUpThenReconnect();
    void garbageIdentityKeepsConsole_data();
    void garbageIdentityKeepsConsole();
    void misbehavingLineEndsTheTick_data();
    void misbehavingLineEndsTheTick();
    void portProblemShown_data();
    void portProblemShown();
    void longNamesGiveWayOnTheLine_data();
    void longNamesGiveWayOnTheLine();
    void permissionProblemNamesTheGroup();
    void selectedComOptionReopens_data();
    void selectedComOptionReopens();
    void exitDuringSwap_data();
    void exitDuringSwap();
    void windowFitsAndGrows_data();
    void windowFitsAndGrows();
    void storedColourOutOfRange_data();
    void storedColourOutOfRange();
    void panelSecondCarriageReturn_data();
    void panelSecondCarriageReturn();

private:
    // A scanner of the model on COM 1, reached through a link.
    void startSim(const QString& model);
    // Created per test by startSim and released in cleanup, only after resetProgram has run.
    std::unique_ptr<sim::ScannerSim> sim_;
    // Replaced in every init, so each test starts with no recorded prompt requests.
    std::unique_ptr<PromptRecorder> prompts_;
    // One temporary folder serves the whole test case, so every test's simulator link sits at the
    // same "scanner" path inside it.
    QTemporaryDir dir_;
};

void TestConsoleMisbehaving::initTestCase()
{
    RegisterConsoles();
}

// Every test starts from a reset program with the search list present, and only then gets its own
// prompt recorder.
void TestConsoleMisbehaving::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
}

// Tears down in the reverse order of init, and the simulator goes last.
void TestConsoleMisbehaving::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

void TestConsoleMisbehaving::startSim(const QString& model)
{
    // QVERIFY only returns from this helper, so a failed start is reported but the calling test
    // goes on with a null sim_.
    sim_ = startLinkedSim(simModel(model), dir_.filePath(QStringLiteral("scanner")));
    QVERIFY(sim_);
}

// Two models, each reconnected either by the Connect button or by clicking the COM 1 option again.
void TestConsoleMisbehaving::hangUpThenReconnect_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("byComOption");
    QTest::newRow("BC895XLT, Connect") << "BC895" << false;
    QTest::newRow("BC895XLT, COM 1 chosen again") << "BC895" << true;
    QTest::newRow("BC245XLT, Connect") << "BC245" << false;
    QTest::newRow("BC245XLT, COM 1 chosen again") << "BC245" << true;
}

void TestConsoleMisbehaving::hangUpThenReconnect()
{
    QFETCH(QString, model);
    QFETCH(bool, byComOption);
    startSim(model);
    QPointer<ConsoleWindow> c = openConsole(model);
    QVERIFY(c && c->MSComm1.PortOpen());
    // A healthy first tick must raise no prompt, so any prompt later comes from the hang-up.
    c->runTick();
    QVERIFY(prompts_->requests.isEmpty());

    sim_->hangUp();   // the adapter is pulled out
    // The idle load measured over 500 ms must stay under 0.25 even before any tick has noticed the
    // hang-up.
    QVERIFY2(cpuWhileIdle(500) < 0.25, "a hung-up line keeps the program busy");
    // The timer is started so the test can see that the failing tick stops it.
    c->Scantimer.start();
    c->runTick();
    // Exactly one not-responding message follows, with polling off and the port closed.
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY(!c->Scantimer.isActive());
    QVERIFY(!c->MSComm1.PortOpen());
    QVERIFY2(cpuWhileIdle(500) < 0.25, "the program is busy after the message");
    QCOMPARE(prompts_->requests.size(), 1);

    // Plugged in again, it comes back under its name; the user reconnects.
    QVERIFY(sim_->plugIn());
    if (byComOption)
        QTest::mouseClick(c->findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
    else
        c->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    // The timer is stopped and the command log cleared, so the checks below see only the commands
    // of this one tick.
    c->Scantimer.stop();
    sim_->clearCommands();
    c->runTick();
    // The tick asks for the identity first and goes on to the mode, and the model stays as it was.
    QCOMPARE(toQt(sim_->commands()).value(0), QString("SI"));
    QVERIFY(toQt(sim_->commands()).contains("MD"));
    QCOMPARE(Module1::Model, model);
    // Still only the prompt from the hang-up, so a reconnect adds no message of its own.
    QCOMPARE(prompts_->requests.size(), 1);
}

// Each row is the reply given to SI on a BC895 console, and only the whole, well-formed BC245
// identity may swap consoles.
void TestConsoleMisbehaving::garbageIdentityKeepsConsole_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("swaps");
    QTest::newRow("random bytes") << QByteArray("\x9c\x01zz#\xff", 6) << false;
    QTest::newRow("ERR and more") << QByteArray("ERRX") << false;
    QTest::newRow("tail of a cut-off identity") << QByteArray("45XLT,0123456789,105") << false;
    QTest::newRow("identity cut short") << QByteArray("SI BC245XLT,01234") << false;
    QTest::newRow("wrong separators") << QByteArray("SI BC245XLT;0123456789;105") << false;
    QTest::newRow("control character in the model") << QByteArray("SI BC2\x01" "5XLT,0123456789,105") << false;
    QTest::newRow("firmware no number") << QByteArray("SI BC245XLT,0123456789,1x5") << false;
    // Three hundred bytes with no line end.
    QTest::newRow("flood line") << QByteArray(300, 'Z') << false;
    QTest::newRow("whole identity") << QByteArray("SI BC245XLT,0123456789,105") << true;
}

void TestConsoleMisbehaving::garbageIdentityKeepsConsole()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, swaps);
    startSim("BC895");
    QPointer<ConsoleWindow> c = openConsole("BC895");
    c->runTick();
    sim_->setReply("SI", reply.toStdString());
    sim_->clearCommands();
    c->runTick();
    // A swap turns the model into BC245, creates Form2 and unloads the BC895 console, and all
    // three must agree with the row.
    QCOMPARE(Module1::Model, swaps ? QString("BC245") : QString("BC895"));
    QCOMPARE(Module1::Form2() != nullptr, swaps);
    QCOMPARE(c->isUnloaded(), swaps);
    QVERIFY(prompts_->requests.isEmpty());
    // The flood line is the only row of 256 bytes or more, and only for it is the rest of the tick
    // not checked.
    if (!swaps && reply.size() < 256)
        QVERIFY(toQt(sim_->commands()).contains("MD"));   // the tick went on
    if (!swaps)
        QCOMPARE(Module1::ModelName, QString("BC895XLT"));
}

// Two models by three kinds of fault gives six rows.
void TestConsoleMisbehaving::misbehavingLineEndsTheTick_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    for (const char* model : {"BC895", "BC245"}) {
        for (const char* kind : {"garbage without line ends", "replies without their end", "one character every 50 ms"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(model, kind))) << QString(model) << QString(kind);
    }
}

void TestConsoleMisbehaving::misbehavingLineEndsTheTick()
{
    QFETCH(QString, model);
    QFETCH(QString, kind);
    startSim(model);
    QPointer<ConsoleWindow> c = openConsole(model);
    c->runTick();
    sim::Faults f;
    // The kind is chosen by the first word of its text, and anything that is not "garbage" or
    // "replies" becomes the 200 baud line.
    if (kind.startsWith("garbage"))
        f.garbage = "\x13\x7f~~~";
    else if (kind.startsWith("replies"))
        f.noCarriageReturn = true;
    else
        f.baud = 200;
    sim_->setFaults(f);
    sim_->clearCommands();
    // Wall time around one tick, so a tick that blocks the window fails against the 3500 ms bound.
    QElapsedTimer t;
    t.start();
    c->runTick();
    // Window events run again soon, whatever the scanner sends.
    QVERIFY2(t.elapsed() < 3500, qPrintable(QString("the tick held the window for %1 ms").arg(t.elapsed())));
    // Only when baud is still 0, that is for the garbage and missing-end rows, must the tick stop
    // after its first exchange, SI.
    if (f.baud == 0)
        QCOMPARE(toQt(sim_->commands()), QStringList{"SI"});   // ended at its first failed exchange
    // A misbehaving line is not treated as a hang-up: the console, the model and the open port all
    // stay, and no prompt is raised.
    QVERIFY(c && !c->isUnloaded());
    QCOMPARE(Module1::Model, model);
    QVERIFY(prompts_->requests.isEmpty());
    QVERIFY(c->MSComm1.PortOpen());
}

void TestConsoleMisbehaving::portProblemShown_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::newRow("BC895XLT, missing device") << "BC895" << "/dev/kelmora-no-such-device";
    QTest::newRow("BC895XLT, a folder") << "BC895" << "FOLDER";
    QTest::newRow("BC895XLT, /dev/null") << "BC895" << "/dev/null";
    QTest::newRow("BC245XLT, missing device") << "BC245" << "/dev/kelmora-no-such-device";
}

void TestConsoleMisbehaving::portProblemShown()
{
    QFETCH(QString, model);
    QFETCH(QString, device);
    // The folder's path is only known once the temporary folder exists, so the row carries a
    // placeholder that is replaced here.
    if (device == "FOLDER")
        device = dir_.path();
    // COM 1 is pointed at the row's device, and no simulator is started, so opening the console
    // must fail.
    qputenv("KELMORA_COM1", device.toLocal8Bit());
    QPointer<ConsoleWindow> c = openConsole(model);
    QVERIFY(!c->MSComm1.PortOpen());
    const QString shown = c->statusNote();
    // The note must start with the fixed prefix and be longer than that prefix plus a full stop,
    // so a reason stands after the colon.
    QVERIFY2(shown.startsWith(QString("COM 1 (%1) cannot be opened: ").arg(device)), qPrintable(shown));
    QVERIFY2(shown.size() > QString("COM 1 (%1) cannot be opened: .").arg(device).size(), qPrintable(shown));
    // A note this short is shown on the status line unchanged.
    QCOMPARE(shownNote(c), shown);   // whole on the status line
    QVERIFY(prompts_->requests.isEmpty());   // the start-up goes on as before
    // A tick on the closed port stays quiet and leaves the line standing.
    c->runTick();
    QCOMPARE(c->statusNote(), shown);
    QVERIFY(prompts_->requests.isEmpty());

    // Once the scanner is there, Connect opens it and the line goes.
    startSim(model);
    c->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QVERIFY(c->MSComm1.PortOpen());
    QCOMPARE(c->statusNote(), QString());
}

void TestConsoleMisbehaving::longNamesGiveWayOnTheLine_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("BC895XLT") << "BC895";
    QTest::newRow("BC245XLT") << "BC245";
}

void TestConsoleMisbehaving::longNamesGiveWayOnTheLine()
{
    // The port's device and the last frequency file have names too long for
    // the status line, which holds both notes: each name is shortened in its
    // middle, its ends shown, and the words around them show whole.
    QFETCH(QString, model);
    // The device name is over 200 characters long.
    const QString device = "/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_"
        + QString(120, 'D') + "-if00-port0";
    const QString path = dir_.filePath(QString(150, 'f') + ".kff");
    QByteArray bytes = FrequencyFile::Serialize(FrequencyFile::Image());
    // Drops the last line: for "a\nb\nc\n" (size 6) the search from index 4 finds the newline at
    // 3, so 6-3-1 = 2 bytes are chopped, leaving "a\nb\n". Loading the short file leaves the
    // second note, which names the path.
    bytes.chop(bytes.size() - bytes.lastIndexOf('\n', bytes.size() - 2) - 1);   // one line short
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();
    SaveSetting(model, "LastFreqFile", path);
    qputenv("KELMORA_COM1", device.toLocal8Bit());
    QPointer<ConsoleWindow> c = openConsole(model);
    QVERIFY(c && !c->MSComm1.PortOpen());

    const QString note = c->statusNote();
    const QString shownPath = QDir::toNativeSeparators(path);
    // The device must come after some leading text, and the path after the device.
    const qsizetype deviceAt = note.indexOf(device);
    const qsizetype pathAt = note.indexOf(shownPath);
    QVERIFY2(deviceAt > 0 && pathAt > deviceAt, qPrintable(note));
    const QString between = note.mid(deviceAt + device.size(), pathAt - deviceAt - device.size());
    QVERIFY2(between.startsWith(") cannot be opened: "), qPrintable(between));
    const QString onLine = shownNote(c);
    // Each long name must show as its first and last 8 characters with a run around an ellipsis
    // between them that has no spaces. The text before, between and after the names must match the
    // full note exactly.
    const QRegularExpression expected(
        "^" + QRegularExpression::escape(note.left(deviceAt) + device.left(8)) + "[^ ]*\u2026[^ ]*"
        + QRegularExpression::escape(device.right(8) + between + shownPath.left(8)) + "[^ ]*\u2026[^ ]*"
        + QRegularExpression::escape(shownPath.right(8) + note.mid(pathAt + shownPath.size())) + "$");
    QVERIFY2(expected.match(onLine).hasMatch(), qPrintable(onLine));
}

void TestConsoleMisbehaving::permissionProblemNamesTheGroup()
{
    const QString file = dir_.filePath(QStringLiteral("locked"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The call with true must append the group advice to the permission error, while the call with
    // false and a missing-file error must not mention a group.
    const QString text = PortProblem::Text(2, file, QStringLiteral("Permission denied"), true);
    QVERIFY2(text.startsWith(QString("COM 2 (%1) cannot be opened: Permission denied.").arg(file)), qPrintable(text));
    QVERIFY2(text.contains("member of the group"), qPrintable(text));
    QVERIFY(!PortProblem::Text(2, file, QStringLiteral("No such file or directory"), false).contains("group"));

    // Root is refused nothing, so the file would open and the note would never appear.
    if (geteuid() == 0)
        return;   // nothing is refused to root
    // With every permission removed, opening the file as COM 1 fails, and the console's note must
    // carry the group advice.
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
    qputenv("KELMORA_COM1", file.toLocal8Bit());
    QPointer<ConsoleWindow> c = openConsole("BC895");
    QVERIFY2(c->statusNote().contains("member of the group"),
             qPrintable(c->statusNote()));
}

void TestConsoleMisbehaving::selectedComOptionReopens_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("BC895XLT") << "BC895";
    QTest::newRow("BC245XLT") << "BC245";
}

void TestConsoleMisbehaving::selectedComOptionReopens()
{
    QFETCH(QString, model);
    startSim(model);
    QPointer<ConsoleWindow> c = openConsole(model);
    auto* com1 = c->findChild<QRadioButton*>(QStringLiteral("Option1"));
    QVERIFY(com1->isChecked());
    sim::Faults silent;
    // Makes the scanner stop answering, so the next tick ends in the not-responding message and
    // closes the port.
    silent.silentFrom = 1;
    sim_->setFaults(silent);
    c->Scantimer.start();
    c->runTick();
    QCOMPARE(prompts_->texts(), QStringList{kNotResponding});
    QVERIFY(!c->MSComm1.PortOpen() && !c->Scantimer.isActive());
    sim_->clearFaults();
    sim_->clearCommands();

    // A checked radio button stays checked when clicked, so reopening the port must come from the
    // click itself, not from a change of selection.
    QTest::mouseClick(com1, Qt::LeftButton);   // the option already selected
    QVERIFY(com1->isChecked());
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    // The choice stays stored as COM 1, and the reopen adds no prompt.
    QCOMPARE(GetSetting("Options", "COM", ""), QString("1"));
    QCOMPARE(prompts_->requests.size(), 1);
}

// Two models by Yes or No by whether the new console polls first gives eight rows.
void TestConsoleMisbehaving::exitDuringSwap_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("newTickFirst");   // the new console polls before the answer
    for (const char* model : {"BC895", "BC245"}) {
        for (bool yes : {true, false}) {
            for (bool first : {false, true})
                QTest::newRow(qPrintable(QString("from %1, %2%3").arg(model, yes ? "Yes" : "No",
                                                                        first ? ", new console polled" : "")))
                    << QString(model) << yes << first;
        }
    }
}

void TestConsoleMisbehaving::exitDuringSwap()
{
    QFETCH(QString, model);
    QFETCH(bool, yes);
    QFETCH(bool, newTickFirst);
    startSim(model);
    QPointer<ConsoleWindow> old = openConsole(model);
    old->runTick();
    const QString other = otherModel(model);

    prompts_->answerNext(yes ? Prompt::Yes : Prompt::No);
    bool swapped = false;
    // Runs once, on the first exit question, because the nested ticks it starts could raise
    // prompts of their own.
    prompts_->onRequest = [&](const Prompt::Request& q) {
        if (q.text != "Exit Kelmora?" || swapped)
            return;
        swapped = true;
        // While the question waits, the polling tick finds the other model.
        sim_->setModel(simModel(other));
        old->runTick();
        settle();   // what a message box's own event loop would run meanwhile
        ConsoleWindow* now = other == "BC245" ? Module1::Form2() : Module1::Form4();
        // The new console's timer is stopped so that only the tick run here reaches the scanner
        // before the answer.
        if (now && newTickFirst) {
            now->Scantimer.stop();
            now->runTick();
        }
    };
    old->close();   // the window's close box
    QVERIFY(swapped);
    // Although two consoles existed, the exit question is asked only once.
    QCOMPARE(prompts_->texts().count("Exit Kelmora?"), 1);
    QCOMPARE(Module1::ProgramEnding(), yes);
    settle();
    // The old console must be gone after settling, whatever the answer.
    QVERIFY(!old);   // gone, but only after its question was answered
    if (!yes) {
        ConsoleWindow* now = other == "BC245" ? Module1::Form2() : Module1::Form4();
        QVERIFY(now && now->isVisible() && !now->isUnloaded());
        QCOMPARE(Module1::Model, other);
        // When the new console polled first its timer was stopped here, so only the other rows can
        // check that polling is on.
        if (!newTickFirst)
            QVERIFY(now->Scantimer.isActive());
    }
}

void TestConsoleMisbehaving::windowFitsAndGrows_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("BC895XLT") << "BC895";
    QTest::newRow("BC245XLT") << "BC245";
}

void TestConsoleMisbehaving::windowFitsAndGrows()
{
    QFETCH(QString, model);
    startSim(model);
    QPointer<ConsoleWindow> c = openConsole(model);
    // A 1366 x 700 screen area, less a title bar.
    const QSize room(1366, 670);
    const auto fits = [&](const QSize& s) { return s.width() <= room.width() && s.height() <= room.height(); };
    QVERIFY2(fits(c->size()), qPrintable(QString("%1x%2").arg(c->width()).arg(c->height())));
    // The least size the window can take is the larger of its size hint and its set minimum.
    const QSize least = c->minimumSizeHint().expandedTo(c->minimumSize());
    QVERIFY2(fits(least), qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));

    // At its least size every tab shows all of its controls.
    c->resize(least);
    QApplication::processEvents();
    auto* tabs = c->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = tabs->widget(i);
        // Only controls placed directly on the page and not hidden are checked, and separate
        // windows are skipped.
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || w->isHidden())
                continue;
            QVERIFY2(page->rect().contains(w->geometry()),
                     qPrintable(QString("%1 on tab %2 is cut off").arg(w->objectName()).arg(i)));
        }
    }
    // The grid's size is measured on the first tab, before and after a resize to 1600 by 1000.
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    const QSize gridBefore = c->MSFlexGrid1->size();
    c->resize(1600, 1000);
    QApplication::processEvents();
    // The grid must take up the extra room, growing by over 100 pixels in each direction.
    QVERIFY(c->MSFlexGrid1->height() > gridBefore.height() + 100);
    QVERIFY(c->MSFlexGrid1->width() > gridBefore.width() + 100);
}

// Every value out of range, whether too large, negative or one past 16777216 - 1, falls back to
// the same 8454143, and a fraction is rounded (65279.6 becomes 65280).
void TestConsoleMisbehaving::storedColourOutOfRange_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<long>("shown");
    QTest::newRow("huge") << QString("1") + QString(300, '0') << 8454143L;
    QTest::newRow("beyond a long") << "99999999999999999999" << 8454143L;
    QTest::newRow("negative") << "-1" << 8454143L;
    QTest::newRow("one past white") << "16777216" << 8454143L;
    QTest::newRow("green") << "65280" << 65280L;
    QTest::newRow("fraction") << "65279.6" << 65280L;
}

void TestConsoleMisbehaving::storedColourOutOfRange()
{
    QFETCH(QString, stored);
    QFETCH(long, shown);
    startSim("BC895");
    SaveSetting("Colors", "Backcolor", stored);
    auto* c = openConsole<Form4>("BC895");
    QVERIFY(c);
    QCOMPARE(c->BackColor(), shown);
}

void TestConsoleMisbehaving::panelSecondCarriageReturn_data()
{
    QTest::addColumn<QString>("bareCrReply");
    QTest::addColumn<int>("delay");         // before every reply
    QTest::addColumn<int>("bareCrDelay");   // and more before the answer to the second carriage return
    QTest::newRow("scanner ignores it") << "" << 0 << 0;
    QTest::newRow("scanner answers it") << "ERR" << 0 << 0;
    QTest::newRow("scanner answers it late") << "ERR" << 60 << 0;
    QTest::newRow("scanner answers it long after the key") << "ERR" << 0 << 400;
}

void TestConsoleMisbehaving::panelSecondCarriageReturn()
{
    QFETCH(QString, bareCrReply);
    QFETCH(int, delay);
    QFETCH(int, bareCrDelay);
    startSim("BC245");
    // The attenuator is on in the scanner, so reading it back later must show the Att control.
    sim_->update([](sim::ScannerState& s) { s.bc245.attenuator = true; });
    QPointer<Form2> c = openConsole<Form2>("BC245");
    c->runTick();
    sim::Faults f;
    f.bareCrReply = bareCrReply.toStdString();
    f.delayMs = delay;
    f.bareCrDelayMs = bareCrDelay;
    sim_->setFaults(f);

    // The first key: the tick after it finds out whether this scanner
    // answers the second carriage return; both answers are out before it.
    const uint64_t sentBefore = sim_->traffic().sent;
    c->Label2_Click();   // SCAN, answered "OK"
    // The wait covers "OK", the answer to the bare carriage return and two line ends, for example
    // 2+1+3+1 = 7 bytes for "ERR" (3+4). The answer and its line end must then sit unread in the
    // port.
    if (!bareCrReply.isEmpty()) {
        QVERIFY(waitForSent(*sim_, sentBefore + uint64_t(bareCrReply.size()) + 4));
        QVERIFY(waitForWaiting(c->MSComm1, int(bareCrReply.size()) + 1));
    }
    // This tick, after the first key, finds out whether the scanner answers the bare carriage
    // return, and the log is cleared after it.
    c->runTick();
    sim_->clearCommands();

    // From then on each key is followed at once, however late the answer to
    // its second carriage return comes.
    c->Label2_Click();   // SCAN, then the tick at once
    c->runTick();
    QCOMPARE(Module1::Model, QString("BC245"));
    QVERIFY(c && !c->isUnloaded() && !Module1::Form4());
    QCOMPARE(Module1::SerialNumber, QString("0123456789"));
    QCOMPARE(c->LLimit->text(), QString("144.0000"));
    QCOMPARE(c->Ulimit->text(), QString("148.0000"));

    c->Label18_Click();   // ".", which reads the attenuator back at once
    QVERIFY(!c->Att->isHidden());
    // Each key goes out as its command line, then an empty line for the second carriage return,
    // then the next command.
    const QStringList lines = toQt(sim_->lines());
    QCOMPARE(lines.mid(0, 3), (QStringList{"KEY00", "", "SI"}));
    QCOMPARE(lines.mid(lines.size() - 3), (QStringList{"KEY03", "", "AT"}));
    QVERIFY(prompts_->requests.isEmpty());
}

KELMORA_TEST_MAIN(TestConsoleMisbehaving)
#include "test_console_misbehaving.moc"
