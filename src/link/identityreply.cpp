/*
 * Cuts the model, serial number and firmware out of a reply to "SI" at two sets of fixed
 * positions, one for the start-up and one for the tick. It also checks whether a whole reply has
 * the exact layout that IsBc245Identity accepts. Both cuts read the firmware the same way.
 */
#include "identityreply.h"

#include "textrules.h"

namespace IdentityReply {
namespace {

std::optional<QString> firmware(const QString& reply)
{
    // The three characters from position 24 count only when ToNumber reads them as a number: "123"
    // becomes 1.23, and anything else gives no version.
    if (const std::optional<double> v = ToNumber(Mid(reply, 24, 3)))
        return ShortestDecimal(*v / 100);
    return std::nullopt;
}

// Printable ASCII without the field separator.
bool isFieldText(const QString& s)
{
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char(','))
            return false;
    }
    return true;
}

} // namespace

Fields AtStartup(const QString& reply)
{
    return {Mid(reply, 3, 8), Mid(reply, 12, 10), firmware(reply)};
}

Fields OnTick(const QString& reply)
{
    return {Mid(reply, 3, 9), Mid(reply, 13, 10), firmware(reply)};
}

bool IsBc245Identity(const QString& reply)
{
    // The length must be exactly 26. The commas sit at indexes 11 and 22 and the digits at 23 to
    // 25, so the two fields the Mid cuts take lie between them.
    if (reply.size() != 26 || !reply.startsWith(QLatin1String("SI ")))
        return false;
    if (reply.at(11) != QLatin1Char(',') || reply.at(22) != QLatin1Char(','))
        return false;
    const QString model = Mid(reply, 4, 8);
    const QString serial = Mid(reply, 13, 10);
    // The serial number may be all blanks; the model may not.
    if (!isFieldText(model) || model.trimmed().isEmpty() || !isFieldText(serial))
        return false;
    for (int i = 23; i < 26; ++i) {
        if (reply.at(i) < QLatin1Char('0') || reply.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace IdentityReply
