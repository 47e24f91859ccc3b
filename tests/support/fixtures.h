// What the integration tests share: a simulated scanner on COM n, a prompt
// recorder that answers every message box, and a clean slate between cases.
#pragma once

#include "scanner_sim.h"

#include "link/consolewindow.h"
#include "link/prompt.h"

#include <QFont>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class Form6;

namespace testing {

// How long a test waits for a window to be shown or made active: a hang
// guard only, wide enough for a machine that is busy with other work.
constexpr int kWindowWaitMs = 60000;

// The desktop's font at `pointSize` (0: left as it is) while the guard
// lives; then the font it had.
class DesktopFontSize {
public:
    explicit DesktopFontSize(qreal pointSize);
    ~DesktopFontSize();
    DesktopFontSize(const DesktopFontSize&) = delete;
    DesktopFontSize& operator=(const DesktopFontSize&) = delete;

private:
    QFont saved_;
};

// Every note a console puts on its status line while this watches, in
// order (not only the last, which the status line keeps).
class NotesSeen {
public:
    explicit NotesSeen(ConsoleWindow* console);
    ~NotesSeen();
    NotesSeen(const NotesSeen&) = delete;
    NotesSeen& operator=(const NotesSeen&) = delete;

    QStringList texts;

private:
    QMetaObject::Connection watch_;
};

// A status line note without the time it begins with ("HH:mm:ss  "); a
// note without that time comes back whole, so that it compares unequal.
QString untimed(const QString& note);

// What the console's status line shows of its notes once the window has
// laid itself out (headless, the screen has 96 dpi): the whole of
// statusNote() when the line holds it, else what the line keeps of it.
QString shownNote(ConsoleWindow* console);

// The int column "over" with the rows "bound - 1", "bound" and "bound + 1"
// (-1, 0, 1): a size just under, at and just over a reader's bound.
void addRowsAroundBound();

// Answers message boxes and records what was asked. Answers queued with
// answerNext() are used first; then message boxes get `defaultAnswer`.
class PromptRecorder {
public:
    PromptRecorder();
    ~PromptRecorder();

    QList<Prompt::Request> requests;
    Prompt::Answer defaultAnswer = Prompt::Yes;
    void answerNext(Prompt::Answer a) { answers_.push_back(a); }
    // The name the next file dialog returns (without one a file dialog is cancelled).
    void chooseFileNext(const QString& path) { fileNames_.push_back(path); }
    // Input boxes get the texts queued with typeNext(), in order; then the
    // empty text (cancelled).
    void typeNext(const QString& text) { typed_.push_back(text); }
    void clear() { requests.clear(); answers_.clear(); fileNames_.clear(); typed_.clear(); }
    // Texts of the messages asked, in order.
    QStringList texts() const;
    // Called at each request before it is answered (to look at the program then).
    std::function<void(const Prompt::Request&)> onRequest;

private:
    std::deque<Prompt::Answer> answers_;
    std::deque<QString> fileNames_;
    std::deque<QString> typed_;
};

// Counts the platform beeps while it lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int count = 0;
};

// Creates (empty) or removes Searchlist.txt in the program's folder, which
// every console load checks.
void setSearchListPresent(bool present);

// A simulated scanner reachable as COM n (through KELMORA_COMn).
std::unique_ptr<sim::ScannerSim> startSim(sim::Model model, int com = 1);
// The same, reached through a link at `link` that keeps naming the line
// after a hang-up, as a USB adapter plugged in again comes back under its name.
std::unique_ptr<sim::ScannerSim> startLinkedSim(sim::Model model, const QString& link, int com = 1);

// Waits, without running window events, until the simulator has sent `bytes`
// characters in all since it started (see sim::ScannerSim::traffic()), so that
// a late or broken reply is out before the next command clears it. False when
// `timeoutMs` passes first (a hang guard, not a speed limit).
bool waitForSent(const sim::ScannerSim& scanner, uint64_t bytes, int timeoutMs = 20000);
// Waits, without running window events, until `port` holds at least `chars`
// characters: what the simulator has sent crosses the pseudo-terminal a
// little later, later still on a busy machine. False after `timeoutMs`.
bool waitForWaiting(MSComm& port, int chars, int timeoutMs = 20000);

// Settings, shared state and windows back to a fresh start.
void resetProgram();
void clearSettings();
// Runs posted events and deferred deletions (no timers: no tick slips in).
void settle();

QStringList toQt(const std::vector<std::string>& v);

// Opens a model's console as the start-up does; with `stopTimer` its polling
// timer is stopped so that only the ticks a test runs reach the scanner.
ConsoleWindow* openConsole(const QString& model, bool stopTimer = true);
template <class Form>
Form* openConsole(const QString& model, bool stopTimer = true)
{
    return qobject_cast<Form*>(openConsole(model, stopTimer));
}

// The swap notice while it is shown, or null.
Form6* visibleNotice();

// A console with nothing but its port and timer, to carry exchanges: its
// tick counts itself and runs `onTick`.
class BareConsole : public ConsoleWindow {
public:
    explicit BareConsole(const QString& model = QStringLiteral("BC895")) : ConsoleWindow(model) {}
    void Form_Load() override {}
    void Scantimer_Timer() override
    {
        ++ticks;
        if (onTick)
            onTick();
    }
    int ticks = 0;
    std::function<void()> onTick;
};

// Processor time of the whole test program so far, in seconds.
double cpuSeconds();
// Processor time spent while window events run for `ms`.
double cpuWhileIdle(int ms);

// The ways the simulator breaks a reply on purpose: "garbage", "cut",
// "runon" (see sim::ReplyBreak), for test tables.
QStringList breakKinds();
// Breaks the reply to the nth command from now that begins with `prefix`.
void breakReply(sim::ScannerSim& scanner, const std::string& prefix, int nth, const QString& kind);
// The console polls again: its timer runs, and a tick (run here, with the
// timer stopped again) asks the scanner its queries from the first, "SI".
bool pollsAgain(ConsoleWindow* console, sim::ScannerSim& scanner);

// The exchange's message for a scanner that does not answer.
extern const QString kNotResponding;
// The baud rate box's question, and its message when the scanner does not
// answer at the new rate.
extern const QString kBaudQuestion;
extern const QString kBaudRestored;


} // namespace testing
