#include "modecodes.h"

#include <initializer_list>

namespace Bc895Mode {

namespace {
bool oneOf(const QString& mode, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (mode == QLatin1String(c))
            return true;
    return false;
}
} // namespace

bool OpensSkipMemory(const QString& mode)
{
    return oneOf(mode, {"MD02", "MD03", "MD04", "MD05", "MD07", "MD08", "MD09", "MD10"});
}

bool ShowsTalkgroup(const QString& mode)
{
    return oneOf(mode, {"MD07", "MD08", "MD09", "MD10"});
}

bool KeysTalkgroupId(const QString& mode)
{
    return oneOf(mode, {"MD08", "MD09", "MD10"});
}

} // namespace Bc895Mode
