#include "trunkloop.h"

#include "consolewindow.h"
#include "module1.h"
#include "stoprule.h"

#include <iterator>

namespace TrunkLoop {

namespace {

// An exchange of the loop broke. The loops run inside a polling tick, where
// one failed exchange refuses the tick's later ones; an exchange made during
// a yield (not part of the tick) leaves this alone.
bool broken(const ConsoleWindow* console)
{
    return console->link.tickFailed;
}

// The console is open, still the active one, its port open, and no reply of
// the loop has broken.
bool mayGoOn(const ConsoleWindow* console)
{
    return StopRule::LinkUp(console) && !broken(console);
}

} // namespace

bool Yield(ConsoleWindow* console)
{
    QPointer<ConsoleWindow> guard(console);
    Module1::DoEvents();
    return guard && mayGoOn(guard);
}

Loop::Loop(ConsoleWindow* console, const QString& what) : console_(console), what_(what) {}

void Loop::at(Step step)
{
    // After a failure the tick's later exchanges are refused: the place of
    // the first failure stays.
    if (!place_.isEmpty() && (!console_ || broken(console_)))
        return;
    // In the order of Step.
    static const char* const names[] = {
        "switching ID reports on", "the talkgroup ID", "a talkgroup ID the scanner sent",
        "the frequency the scanner is on", "the ID format", "the SRCH key", "the delay state",
        "the display light", "switching ID reports off", "the scanner's mode",
    };
    static_assert(std::size(names) == size_t(Step::Mode) + 1);
    place_ = QString::fromLatin1(names[size_t(step)]);
}

bool Loop::yield()
{
    return console_ && Yield(console_);
}

bool Loop::end(const QString& closing)
{
    if (!console_)
        return false;
    StopRule rule(console_);
    if (!rule.linkUp())
        return false;
    // The next tick enters the loop again while the scanner stays in its
    // mode: a short burst of noise is no cause for alarm.
    rule.goesOnAfterStop();
    if (broken(console_))
        rule.stop(place_);
    rule.close(closing, QStringLiteral("switching ID reports off"));
    rule.tellOnStatusLine(what_, QStringLiteral("Polling goes on; if this happens often, check the cable."));
    return rule.linkUp();
}

} // namespace TrunkLoop
