/*
 * Holds the program-wide globals the header declares, and the bookkeeping around the two console
 * windows. That covers which console is registered in each slot, the factories that make consoles
 * by model, the console whose tick runs, and the ending flag. The console pointers are QPointers,
 * so a destroyed window reads back as null even if it was never unregistered. ResetState puts
 * every global here back to its start value and clears what is owed.
 */
#include "module1.h"

#include "consolewindow.h"
#include "owedclosing.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace Module1 {

QString Model;
QString ModelName;
QString SerialNumber;
QString FirmwareVersion;
bool SwitchingScanners = false;

QString Mode;
bool HitCounted = false;
int FreqIdToggle = 0;
bool Recording = false;

bool KeyEntry = false;
QString KeyEntryText;
bool KnobForward = false;
bool KnobBack = false;
bool CellEditing = false;
bool LowerLimitEditing = false;
bool UpperLimitEditing = false;
bool TrunkBankSelected = false;
int MultiscanIndex = 0;

bool ScanlistDirty = false;
std::array<QString, 40> CtcssTone;
QStringList UnreadFrequencyFiles;

int SearchIndex = 0;
double SearchLower = 0;
double SearchUpper = 0;
QString SearchName;

namespace {
bool transferRunning = false;
QPointer<ConsoleWindow> form4;
QPointer<ConsoleWindow> form2;
QPointer<ConsoleWindow> tickInProgress;
bool ending = false;

QHash<QString, ConsoleFactory>& factories()
{
    static QHash<QString, ConsoleFactory> f;
    return f;
}
} // namespace

void ResetState()
{
    Model.clear();
    ModelName.clear();
    SerialNumber.clear();
    FirmwareVersion.clear();
    SwitchingScanners = false;
    Mode.clear();
    HitCounted = false;
    FreqIdToggle = 0;
    Recording = false;
    KeyEntry = false;
    KeyEntryText.clear();
    KnobForward = false;
    KnobBack = false;
    CellEditing = false;
    LowerLimitEditing = false;
    UpperLimitEditing = false;
    TrunkBankSelected = false;
    MultiscanIndex = 0;
    ScanlistDirty = false;
    CtcssTone.fill(QString());
    UnreadFrequencyFiles.clear();
    SearchIndex = 0;
    SearchLower = 0;
    SearchUpper = 0;
    SearchName.clear();
    tickInProgress = nullptr;
    ending = false;
    transferRunning = false;
    ClearOwed();
}

bool TransferRunning()
{
    return transferRunning;
}

void SetTransferRunning(bool running)
{
    transferRunning = running;
}

ConsoleWindow* Form4() { return form4.data(); }
ConsoleWindow* Form2() { return form2.data(); }

void RegisterConsole(ConsoleWindow* console, const QString& model)
{
    // Only the one model string tested here goes to form2. Any other model, the empty one
    // included, goes to form4 and replaces the console held there.
    if (model == QLatin1String("BC245"))
        form2 = console;
    else
        form4 = console;
}

void UnregisterConsole(ConsoleWindow* console)
{
    // Both slots are checked. A console is cleared from whichever slot holds it, and one held by
    // neither changes nothing.
    if (form4 == console)
        form4 = nullptr;
    if (form2 == console)
        form2 = nullptr;
}

ConsoleWindow* ActiveConsole()
{
    return Model == QLatin1String("BC245") ? Form2() : Form4();
}

void SetConsoleFactory(const QString& model, ConsoleFactory factory)
{
    factories().insert(model, std::move(factory));
}

ConsoleWindow* ShowConsole(const QString& model)
{
    // A model with no factory yields an empty function and so no console.
    const ConsoleFactory f = factories().value(model);
    if (!f)
        return nullptr;
    ConsoleWindow* console = f();
    // If the console is destroyed while Show runs, the guard makes the result null rather than a
    // dangling pointer.
    QPointer<ConsoleWindow> guard(console);
    console->Show();
    return guard.data();
}

void DoEvents()
{
    // While events run, no tick counts as in progress, so what runs then is not taken for part of
    // the tick. The tick is put back after the events have run.
    const QPointer<ConsoleWindow> tick = tickInProgress;
    tickInProgress = nullptr;
    QCoreApplication::processEvents();
    tickInProgress = tick;
    NoteYield();
}

ConsoleWindow* TickInProgress()
{
    return tickInProgress.data();
}

void SetTickInProgress(ConsoleWindow* console)
{
    tickInProgress = console;
}

void EndProgram()
{
    ending = true;
    // Each registered console's polling timer stops and its port closes before the windows hide
    // and the loop is told to quit. ending stays true for ProgramEnding.
    for (ConsoleWindow* c : {Form4(), Form2()}) {
        if (c) {
            c->Scantimer.stop();
            c->MSComm1.setPortOpen(false);
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::quit();
}

bool ProgramEnding()
{
    return ending;
}

} // namespace Module1
