#include "trunkloop.h"

#include "consolewindow.h"
#include "module1.h"
#include "stoprule.h"

#include <QPointer>

namespace TrunkLoop {

namespace {

// An exchange of the loop broke. The loops run inside a polling tick, where
// one failed exchange refuses the tick's later ones.
bool broken(const ConsoleWindow* console)
{
    return console->link.tickFailed || Module1::LastExchangeFailed();
}

} // namespace

bool MayGoOn(const ConsoleWindow* console)
{
    return StopRule::LinkUp(console) && !broken(console);
}

bool Yield(ConsoleWindow* console)
{
    QPointer<ConsoleWindow> guard(console);
    Module1::DoEvents();
    return guard && MayGoOn(guard);
}

bool End(ConsoleWindow* console, const QString& closing, const QString& what)
{
    StopRule rule(console);
    if (!rule.linkUp())
        return false;
    if (broken(console))
        rule.stop(QString());
    rule.close(closing, QStringLiteral("switching ID reports off"));
    rule.tellOnStatusLine(what, QStringLiteral("The display follows the scanner again."));
    return rule.linkUp();
}

} // namespace TrunkLoop
