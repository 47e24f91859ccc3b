/*
 * Looks tags up in the channel grid row by row from row 1, comparing display texts exactly, so a
 * frequency matches only in the text form the grid holds.
 */
#include "channeldisplay.h"

#include "flexgrid.h"
#include "gridlayout.h"

namespace ChannelDisplay {

QString ChannelTag(const MSFlexGrid& grid, const QString& channelText, const QString& frequency)
{
    for (int r = 1; r < kChannelRows; ++r) {
        if (grid.TextMatrix(r, ChCol_Frequency) == frequency && grid.TextMatrix(r, ChCol_Number) == channelText)
            return grid.TextMatrix(r, ChCol_Alpha);
    }
    return QString();
}

QString FrequencyTag(const MSFlexGrid& grid, const QString& frequency)
{
    for (int r = 1; r < kChannelRows; ++r) {
        if (grid.TextMatrix(r, ChCol_Frequency) == frequency)
            return grid.TextMatrix(r, ChCol_Alpha);
    }
    return QString();
}

} // namespace ChannelDisplay
