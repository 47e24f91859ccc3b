/*
 * Turns the scanner's raw mode reply into the display the polling tick should show, by looking it
 * up in a fixed table. It also answers three yes-or-no questions about a mode code, each by
 * checking whether the code is in a fixed list through IsOneOf.
 */
#include "modecodes.h"

#include "textrules.h"

namespace Bc895Mode {

Display DisplayOf(const QString& mode)
{
    static const struct {
        const char* code;
        Display display;
    } displays[] = {
        {"MD00", Display::Channel},       {"MD01", Display::Channel},     {"MD02", Display::Search},
        {"MD03", Display::SearchHold},    {"MD04", Display::Weather},     {"MD05", Display::WeatherHold},
        {"MD06", Display::TrunkSearch},   {"MD07", Display::IdReport},    {"MD08", Display::UnsolicitedIds},
        {"MD09", Display::IdScanLists},   {"MD10", Display::IdOneList},   {"MD12", Display::TrunkSearch},
        {"MD13", Display::Channel},       {"MD15", Display::Send},        {"MD16", Display::AutoSearch},
    };
    // The table is scanned in order, one entry after another. MD11, MD14 and the empty reply have
    // no entry, so they reach None, just as any unknown reply does.
    for (const auto& d : displays)
        if (mode == QLatin1String(d.code))
            return d.display;
    return Display::None;
}

bool OpensSkipMemory(const QString& mode)
{
    return IsOneOf(mode, {"MD02", "MD03", "MD04", "MD05", "MD07", "MD08", "MD09", "MD10"});
}

bool ShowsTalkgroup(const QString& mode)
{
    return IsOneOf(mode, {"MD07", "MD08", "MD09", "MD10"});
}

bool KeysTalkgroupId(const QString& mode)
{
    return IsOneOf(mode, {"MD08", "MD09", "MD10"});
}

} // namespace Bc895Mode
