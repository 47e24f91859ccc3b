#include "modecodes.h"

#include "textrules.h"

namespace Bc895Mode {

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
