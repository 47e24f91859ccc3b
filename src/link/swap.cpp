// Hands the scanner over from one console to the other when the other model
// answers. Runs inside the old console's tick; the old console is hidden and
// its closing runs here, its destruction waits until the tick has returned.
#include "module1.h"

#include "consolewindow.h"
#include "form6.h"
#include "owedclosing.h"

namespace Module1 {

void SwapConsoles(ConsoleWindow* oldConsole)
{
    const bool toBc245 = oldConsole->model() != QLatin1String("BC245");
    Model = toBc245 ? QStringLiteral("BC245") : QStringLiteral("BC895");
    ModelName = toBc245 ? QStringLiteral("BC245XLT") : QStringLiteral("BC895XLT");
    SwitchingScanners = true;
    oldConsole->MSComm1.setPortOpen(false);
    oldConsole->Scantimer.stop();

    auto* notice = new Form6;
    notice->Show();
    DoEvents();

    oldConsole->UnloadForSwap();
    ConsoleWindow* now = ShowConsole(Model);
    // What a cut-off run owes a scanner outlives the console it ran on.
    if (now && !StillOwed().isEmpty())
        now->ShowStopNote(StillOwed());
    notice->Unload();
}

} // namespace Module1
