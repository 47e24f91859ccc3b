/*
 * Answers questions about a scanner mode string by testing whether it is in fixed lists of codes.
 * Each function checks one or two lists.
 */
#include "modecodes.h"

#include "textrules.h"

namespace Bc245Mode {

namespace {
// The test is delegated to IsOneOf from textrules.
bool oneOf(const QString& mode, std::initializer_list<const char*> codes)
{
    return IsOneOf(mode, codes);
}
} // namespace

QString TrunkingLetter(const QString& mode)
{
    if (oneOf(mode, {"MD07", "MD15", "MD16", "MD17", "MD18", "MD19"}))
        return QStringLiteral("E");
    if (oneOf(mode, {"MD06", "MD09", "MD10", "MD11", "MD12", "MD13"}))
        return QStringLiteral("M");
    // A code in neither list, including an empty string, gets no letter.
    return QString();
}

bool IsScanning(const QString& mode)
{
    return oneOf(mode, {"MD00", "MD11", "MD17"});
}

bool OpensSkipMemory(const QString& mode)
{
    return oneOf(mode, {"MD02", "MD03", "MD04", "MD05", "MD07", "MD08", "MD09", "MD10", "MD11", "MD12",
                        "MD15", "MD16", "MD17", "MD18"});
}

QString PanelSeparator(const QString& mode)
{
    // For example, "MD09" gives "-" and "MD00" gives "."; any code not in the list, an empty one
    // included, gives ".".
    return oneOf(mode, {"MD09", "MD12", "MD16", "MD18"}) ? QStringLiteral("-") : QStringLiteral(".");
}

bool KeyboardSeparatorIsDash(const QString& mode)
{
    return oneOf(mode, {"MD09", "MD10", "MD12", "MD15", "MD16", "MD18"});
}

} // namespace Bc245Mode
