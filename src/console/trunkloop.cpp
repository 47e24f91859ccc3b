#include "trunkloop.h"

#include "consolewindow.h"
#include "module1.h"

#include <QPointer>

namespace TrunkLoop {

bool MayGoOn(const ConsoleWindow* console)
{
    return !console->isUnloaded() && console->MSComm1.PortOpen() && Module1::ActiveConsole() == console
        && !Module1::LastExchangeFailed();
}

bool Yield(ConsoleWindow* console)
{
    QPointer<ConsoleWindow> guard(console);
    Module1::DoEvents();
    return guard && MayGoOn(guard);
}

} // namespace TrunkLoop
