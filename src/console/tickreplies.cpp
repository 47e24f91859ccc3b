/*
 * Cuts the signal level and the ID list letter out of polling replies without touching any widget.
 */
#include "tickreplies.h"

#include "textrules.h"

namespace TickReplies {

std::optional<int> SignalBars(const QString& signalReply)
{
    const std::optional<int> level = ToInteger(Mid(signalReply, 2, 3));
    if (!level)
        return std::nullopt;
    // Levels 13 to 26 map to 0-4 bars in bands of three (16-17 only two): 19 gives 2 bars, while
    // 12 or 27 give none.
    if (*level >= 13 && *level <= 15)
        return 0;
    if (*level >= 16 && *level <= 17)
        return 1;
    if (*level >= 18 && *level <= 20)
        return 2;
    if (*level >= 21 && *level <= 23)
        return 3;
    if (*level >= 24 && *level <= 26)
        return 4;
    return std::nullopt;
}

QString IdListLetter(const QString& icReply)
{
    return Mid(icReply, 4, 1);
}

} // namespace TickReplies
