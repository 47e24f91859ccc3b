// The program-wide state through which the start-up window, the consoles and
// the dialogs talk to each other, and the routines they share: the command
// exchange, the talkgroup bit strings, the model swap.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class ConsoleWindow;
class MSComm;

namespace Module1 {

// --- model and identity --------------------------------------------------
extern QString Model;            // "BC895" or "BC245"; empty until detected
extern QString ModelName;
extern QString SerialNumber;
extern QString FirmwareVersion;
extern bool SwitchingScanners;

// --- scanner state as the ticks last saw it ---------------------------------
extern QString Mode;
extern bool HitCounted;
extern int FreqIdToggle;
extern bool Recording;

// --- keying and editing ----------------------------------------------------
extern bool KeyEntry;
extern QString KeyEntryText;
extern bool KnobForward;
extern bool KnobBack;
extern bool CellEditing;
extern bool LowerLimitEditing;
extern bool UpperLimitEditing;
extern bool TrunkBankSelected;
extern int MultiscanIndex;

// --- grids and files --------------------------------------------------------
extern bool ScanlistDirty;
extern std::array<QString, 40> CtcssTone;
// Frequency files that the program found but could not read whole, at a
// console's load or in File > Open, in either console: no save replaces one
// without asking. A file leaves the list once it is read whole or written.
extern QStringList UnreadFrequencyFiles;

// --- saved-search record buffer ---------------------------------------------
extern int SearchIndex;
extern double SearchLower;
extern double SearchUpper;
extern QString SearchName;

// --- transfers ----------------------------------------------------------------
// True while a transfer dialog moves data between the grids and the scanner:
// no second transfer starts, and grid edits wait until it has ended.
bool TransferRunning();
void SetTransferRunning(bool running);

// Back to the state of a fresh start (tests).
void ResetState();

// --- the two console windows ------------------------------------------------
// The console windows register themselves while they exist.
ConsoleWindow* Form4();
ConsoleWindow* Form2();
void RegisterConsole(ConsoleWindow* console, const QString& model);
void UnregisterConsole(ConsoleWindow* console);
// The BC245XLT console while Model is "BC245", else the BC895XLT console.
ConsoleWindow* ActiveConsole();

// How the start-up and the swap make a console of a model ("BC895", "BC245").
using ConsoleFactory = std::function<ConsoleWindow*()>;
void SetConsoleFactory(const QString& model, ConsoleFactory factory);
// Creates the model's console and shows it (its load runs in full).
ConsoleWindow* ShowConsole(const QString& model);

// --- command exchange ------------------------------------------------------
QString SendCommand(const QString& command);
QString ProbeCommand(MSComm& port, const QString& command);
QString ReadSearchSkipList();
QString ReadIdLockoutList();
QString ReadPendingReply();
// Polls the port until at least `need` characters wait; false once more
// than `limit` polls have found fewer (paced: 72,500 polls take about a
// second), or at once when the device went away.
bool AwaitInput(MSComm& port, int need, long limit);

// True when the most recent exchange on the active console got no complete
// reply: the scanner did not answer, the device went away, the reply stopped
// arriving, ran far past any reply's length or did not end in time, the port
// was closed, or the exchange was not made because an earlier exchange of
// the running tick had failed. Loops that send command after command ask it
// to stop early; callers that go on simply get empty replies.
//
// Within a polling tick's own steps, the first failed exchange makes every
// later exchange of that tick return the empty text at once, so the tick
// runs to its end without waiting and window events run again; and the
// tick's exchanges fail once it has held window events off for 1.5 s.
// (Procedures that run during a tick's yields, such as a key press or a
// transfer, are not part of it.) Every exchange ends: a reply that has begun
// fails when no character comes for about 150 ms or when a line runs past
// 256 characters. ReadPendingReply finding nothing pending is no failure.
bool LastExchangeFailed();

// --- talkgroup bit strings ---------------------------------------------------
QString ToBinaryString(int& value);
int BinaryToInteger(const QString& bits);   // throws std::invalid_argument on a bad text
int BitsToValue(const QString& bits);

// --- model swap ----------------------------------------------------------------
// Hands over from the console whose tick is running to the other model's
// console. Called from inside that tick; the old console is destroyed only
// after the tick has returned.
void SwapConsoles(ConsoleWindow* oldConsole);

// --- window events ---------------------------------------------------------------
// Lets pending window events run once. What runs meanwhile is not part of
// the tick that yields.
void DoEvents();
// The console whose polling tick's own steps are running now (not the
// procedures that run during the tick's yields), or null.
ConsoleWindow* TickInProgress();
void SetTickInProgress(ConsoleWindow* console);
// Notes that window events have just run (a yield, or a tick's start).
void NoteYield();
// Ends the program with all its windows.
void EndProgram();
bool ProgramEnding();

} // namespace Module1
