/*
 * Builds the BC245XLT talkgroup slot commands from a list index and slot number, and reads the
 * scanner's replies back. Every per-slot command goes through slotCommand, so ReadCommand,
 * WriteCommand and ParseIdReply agree on the "IC Ld" prefix that a reply must echo.
 */
#include "talkgroupcommands.h"

#include "gridlayout.h"
#include "textrules.h"

namespace TalkgroupCommands {
namespace {

// "IC A1" / "PI A1".
QString slotCommand(const char* letters, int list, int slot)
{
    return QLatin1String(letters) + BankLetter(list) + SlotDigit(slot);
}

} // namespace

QString SlotDigit(int slot)
{
    return QString::number(slot % 10);
}

QString ReadCommand(int list, int slot)
{
    return slotCommand("IC ", list, slot);
}

std::optional<QString> ParseIdReply(const QString& reply, int list, int slot)
{
    // The reply must begin with the command and a space, six characters: "IC A1 001234" passes and
    // yields "001234".
    if (Left(reply, 6) != ReadCommand(list, slot) + QLatin1Char(' '))
        return std::nullopt;
    QString id = Mid(reply, 7, 6);
    // The replacement comes before the check, so the scanner's U+00FE is accepted as "-".
    id.replace(QChar(0x00FE), QLatin1Char('-'));
    // `any` turns true at the first character that is not a blank. An all-blank field is rejected,
    // while "------" is kept.
    bool any = false;
    for (QChar c : id) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return std::nullopt;
        any = any || c != QLatin1Char(' ');
    }
    if (!any)
        return std::nullopt;
    return id;
}

SlotReply ReadSlotReply(const QString& reply, int list, int slot)
{
    if (reply == QLatin1String("NG"))
        return {SlotReply::Empty, QString()};
    if (const std::optional<QString> id = ParseIdReply(reply, list, slot))
        return {SlotReply::Id, *id};
    // A default SlotReply is Broken, with an empty ID.
    return {};
}

QString PriorityQuery(int list)
{
    return QStringLiteral("PI ") + BankLetter(list);
}

std::optional<int> ParsePriorityReply(const QString& reply, int list)
{
    if (reply == QLatin1String("NG"))
        return 0;
    // The length test comes before at(4). Example: "PI A3" gives slot 3, and "PI A0" gives slot
    // 10.
    if (reply.size() < 5 || Left(reply, 4) != PriorityQuery(list))
        return std::nullopt;
    const QChar d = reply.at(4);
    if (d < QLatin1Char('0') || d > QLatin1Char('9'))
        return std::nullopt;
    return d == QLatin1Char('0') ? 10 : d.unicode() - '0';
}

QString UploadId(const QString& cell)
{
    return cell.contains(QLatin1String("--")) ? QStringLiteral("000000") : cell;
}

bool Sendable(const QString& id)
{
    // Only 0x20 to 0x7E pass. An empty ID has no characters to fail, so it counts as sendable.
    for (QChar c : id)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

QString WriteCommand(int list, int slot, const QString& id)
{
    return ReadCommand(list, slot) + QLatin1Char(' ') + id;
}

QString PriorityCommand(int list, int slot)
{
    return slotCommand("PI ", list, slot);
}

QString BankCommand(int bank)
{
    return QStringLiteral("SB ") + BankLetter(bank);
}

bool IsBankLetters(const QString& reply)
{
    const QString letters = Mid(reply, 4);
    // Example: "SB ACE" leaves the letters "ACE". An "SB " with nothing after it, or more than ten
    // letters, is refused.
    if (Left(reply, 3) != QLatin1String("SB ") || letters.isEmpty() || letters.size() > 10)
        return false;
    for (QChar c : letters)
        if (c < QLatin1Char('A') || c > QLatin1Char('J'))
            return false;
    return true;
}

bool TrunkHold(const QString& mode)
{
    // Only the ending is checked: any reply ending in "12" or "18" counts, even one that is not a
    // mode code.
    const QString last = Right(mode, 2);
    return last == QLatin1String("12") || last == QLatin1String("18");
}

bool TalkgroupScan(const QString& mode)
{
    return mode == QLatin1String("MD11") || mode == QLatin1String("MD17");
}

bool IsModeCode(const QString& reply)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    return reply.size() == 4 && reply.startsWith(QLatin1String("MD")) && digit(reply.at(2)) && digit(reply.at(3));
}

} // namespace TalkgroupCommands
