/*
 * Helpers shared by the integration tests. Guard objects hook into the program for their lifetime
 * and unhook in their destructor. Simulators are started and published to the program through
 * KELMORA_COMn. The waits spin without the event loop, and resetProgram tears down consoles,
 * windows, state and settings between cases.
 */
#include "fixtures.h"

#include "link/consolewindow.h"
#include "link/form6.h"
#include "link/module1.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTime>
#include <QWidget>
#include <sys/resource.h>

namespace testing {

DesktopFontSize::DesktopFontSize(qreal pointSize) : saved_(QApplication::font())
{
    // A size of 0 or less leaves the font alone, and the destructor sets back that same font.
    if (pointSize <= 0)
        return;
    QFont f = saved_;
    f.setPointSizeF(pointSize);
    QApplication::setFont(f);
}

DesktopFontSize::~DesktopFontSize()
{
    QApplication::setFont(saved_);
}

NotesSeen::NotesSeen(ConsoleWindow* console)
    : watch_(QObject::connect(console, &ConsoleWindow::NoteShown, console,
                              [this](ConsoleWindow::Note, const QString& text) {
                                  // Empty texts, which clear the line, are not counted. The
                                  // connection's context is the console, so it ends with the
                                  // console.
                                  if (!text.isEmpty())
                                      texts << text;
                              }))
{
}

NotesSeen::~NotesSeen()
{
    QObject::disconnect(watch_);
}

QString untimed(const QString& note)
{
    // "12:34:56  Port open" gives "Port open". With one space, or an invalid time such as
    // "25:00:00", the note comes back whole.
    const bool timed = note.size() >= 10 && note.mid(8, 2) == QLatin1String("  ")
        && QTime::fromString(note.left(8), QStringLiteral("HH:mm:ss")).isValid();
    return timed ? note.mid(10) : note;
}

QString shownNote(ConsoleWindow* console)
{
    // Pending posted events run first. A missing or hidden StatusNote label gives the empty text.
    settle();
    const QLabel* line = console->findChild<QLabel*>(QStringLiteral("StatusNote"));
    return line && line->isVisible() ? line->text() : QString();
}

void addRowsAroundBound()
{
    QTest::addColumn<int>("over");
    QTest::newRow("bound - 1") << -1;
    QTest::newRow("bound") << 0;
    QTest::newRow("bound + 1") << 1;
}

PromptRecorder::PromptRecorder()
{
    // Each request is recorded and passed to onRequest before it is answered. File dialogs are
    // served from their queue before the 500 check, so they never get the fallback; an empty queue
    // returns the empty name.
    Prompt::setResponder([this](const Prompt::Request& q) {
        requests.append(q);
        if (onRequest)
            onRequest(q);
        Prompt::Reply r;
        if (q.kind == Prompt::Request::FileOpen || q.kind == Prompt::Request::FileSave) {
            if (!fileNames_.empty()) {
                r.text = fileNames_.front();
                fileNames_.pop_front();
            }
            return r;
        }
        // A question asked again and again (a program loop answered Yes by
        // default) gets No after a while, so that the test fails instead of hanging.
        if (requests.size() > 500 && answers_.empty()) {
            qWarning("PromptRecorder: over 500 prompts; answering No");
            // requests grows until clear(), so this starts at the 501st prompt since the last
            // clear. Input boxes get it too, with the empty text.
            r.answer = q.buttons == Prompt::OKOnly ? Prompt::OK : Prompt::No;
            return r;
        }
        if (q.kind == Prompt::Request::Input) {
            if (!typed_.empty()) {
                r.text = typed_.front();
                typed_.pop_front();
            }
            return r;
        }
        if (!answers_.empty()) {
            r.answer = answers_.front();
            answers_.pop_front();
        } else {
            // OK-only boxes get OK whatever defaultAnswer says.
            r.answer = q.buttons == Prompt::OKOnly ? Prompt::OK : defaultAnswer;
        }
        return r;
    });
}

PromptRecorder::~PromptRecorder()
{
    Prompt::setResponder(nullptr);
}

QStringList PromptRecorder::texts() const
{
    QStringList out;
    // Every recorded request is listed, file and input requests included.
    for (const Prompt::Request& q : requests)
        out << q.text;
    return out;
}

BeepCounter::BeepCounter()
{
    Prompt::setBeepHook([this] { ++count; });
}

BeepCounter::~BeepCounter()
{
    Prompt::setBeepHook(nullptr);
}

void setSearchListPresent(bool present)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Searchlist.txt"));
    if (!present) {
        QFile::remove(path);
        return;
    }
    QFile f(path);
    // An existing file is left as it is, content included.
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.close();
}

std::unique_ptr<sim::ScannerSim> startSim(sim::Model model, int com)
{
    auto s = std::make_unique<sim::ScannerSim>(model);
    // A simulator that fails to start gives null and leaves the KELMORA_COMn variable as it was.
    if (!s->start())
        return nullptr;
    // With com 2, for instance, KELMORA_COM2 is set to the simulator's device path.
    qputenv(QStringLiteral("KELMORA_COM%1").arg(com).toLatin1().constData(),
            QByteArray::fromStdString(s->devicePath()));
    return s;
}

std::unique_ptr<sim::ScannerSim> startLinkedSim(sim::Model model, const QString& link, int com)
{
    auto s = std::make_unique<sim::ScannerSim>(model);
    s->setLinkPath(link.toStdString());
    if (!s->start())
        return nullptr;
    // The variable names the link, not the device, so a port reopened later goes through the link.
    qputenv(QStringLiteral("KELMORA_COM%1").arg(com).toLatin1().constData(), link.toLocal8Bit());
    return s;
}

bool waitForSent(const sim::ScannerSim& scanner, uint64_t bytes, int timeoutMs)
{
    const QDeadlineTimer guard(timeoutMs);
    // Sleeps 1 ms a round with no event loop, so no timer or tick runs while waiting.
    while (scanner.traffic().sent < bytes) {
        if (guard.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

bool waitForWaiting(MSComm& port, int chars, int timeoutMs)
{
    const QDeadlineTimer guard(timeoutMs);
    while (port.InBufferCount() < chars) {
        if (guard.hasExpired())
            return false;
        port.waitForInput(std::chrono::milliseconds(10));
    }
    return true;
}

void clearSettings()
{
    // sync() writes the cleared store at once, before the next case reads it.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmora"), QStringLiteral("Kelmora"));
    s.clear();
    s.sync();
}

void settle()
{
    // Posted events and deferred deletions only: no timer runs here, so no
    // polling tick slips in between a test's own steps.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void resetProgram()
{
    // Both consoles have their timer stopped and port closed before they are deleted, so no tick
    // or port read runs in a console being torn down.
    for (ConsoleWindow* c : {Module1::Form4(), Module1::Form2()}) {
        if (c) {
            c->Scantimer.stop();
            c->MSComm1.setPortOpen(false);
            delete c;
        }
    }
    // Other top-level windows are only marked for deletion. settle() then deletes them before
    // module state, settings and the COM1 to COM4 variables are reset.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->deleteLater();
    settle();
    Module1::ResetState();
    clearSettings();
    for (int n = 1; n <= 4; ++n)
        qunsetenv(QStringLiteral("KELMORA_COM%1").arg(n).toLatin1().constData());
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // User plus system time: 1 s 200000 microseconds of user time and 0 s 300000 microseconds of
    // system time give 1.5.
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double cpuWhileIdle(int ms)
{
    const double cpu0 = cpuSeconds();
    // qWait runs window events and timers for the whole span.
    QTest::qWait(ms);
    return cpuSeconds() - cpu0;
}

const QString kNotResponding = QStringLiteral(
    "Your scanner is not responding. Please check your connections and verify that you have selected the correct "
    "COM port, and that the scanner is in Remote mode.");
const QString kBaudQuestion = QStringLiteral(
    "This setting should only be changed if you are unable to connect to your scanner. "
    "The setting should match the baudrate of your scanner. Do you wish to continue?");
const QString kBaudRestored = QStringLiteral(
    "Your scanner is not responding. Your previous settings will be restored. If you are having problems "
    "connecting your scanner, you should determine it's baudrate per the instructions in your scanner's users manual.");

Form6* visibleNotice()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form6*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

ConsoleWindow* openConsole(const QString& model, bool stopTimer)
{
    Module1::Model = model;
    ConsoleWindow* c = Module1::ShowConsole(model);
    // A console that did not open gives null, and no timer is touched.
    if (c && stopTimer)
        c->Scantimer.stop();
    return c;
}

QStringList breakKinds()
{
    return {QStringLiteral("garbage"), QStringLiteral("cut"), QStringLiteral("runon")};
}

void breakReply(sim::ScannerSim& scanner, const std::string& prefix, int nth, const QString& kind)
{
    sim::Faults f = scanner.faults();
    // The break is reset before it is filled, so no field of an earlier break carries over; the
    // other settings in faults() stay. An unknown kind fails the test and returns before
    // setFaults.
    f.breakReply = sim::ReplyBreak {};
    f.breakReply.prefix = prefix;
    f.breakReply.nth = nth;
    QVERIFY(sim::parseBreakKind(kind.toStdString(), f.breakReply.kind));
    scanner.setFaults(f);
}

bool pollsAgain(ConsoleWindow* console, sim::ScannerSim& scanner)
{
    // A null console, a stopped timer or a closed port gives false without running a tick.
    if (!console || !console->Scantimer.isActive() || !console->MSComm1.PortOpen())
        return false;
    // The timer stays stopped afterwards. The command log is cleared so that only this tick's
    // commands are checked.
    console->Scantimer.stop();
    scanner.clearCommands();
    console->runTick();
    const std::vector<std::string> sent = scanner.commands();
    return !sent.empty() && sent.front() == "SI";
}

QStringList toQt(const std::vector<std::string>& v)
{
    QStringList out;
    for (const std::string& s : v)
        out << QString::fromStdString(s);
    return out;
}

} // namespace testing
