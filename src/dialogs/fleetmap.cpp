/*
 * Builds the fleet-map lists, preset size codes, block-span rules and save commands that the
 * fleet-map dialog uses. Each function works only from the header's constants and its arguments
 * and keeps no state.
 */
#include "fleetmap.h"

#include "gridlayout.h"

namespace FleetMap {

QStringList CodeEntries()
{
    // Entry c is size code c, so the trailing "-----" lands at index kTaken, which is how callers
    // mark a taken block.
    QStringList out;
    for (int c = 0; c < kCodes; ++c)
        out << QStringLiteral("S-%1").arg(c);
    out << QStringLiteral("-----");
    return out;
}

QStringList PresetEntries()
{
    QStringList out;
    for (int p = 1; p <= kPresets; ++p)
        out << QStringLiteral("E1-P%1").arg(p);
    return out;
}

Map Preset(int index)
{
    static const Map presets[kPresets] = {
        {11, 11, 11, 11, 11, 11, 11, 11}, {4, 4, 4, 4, 4, 4, 4, 4},   {4, 4, 4, 4, 4, 4, 12, 15},
        {12, 15, 4, 4, 4, 4, 4, 4},       {4, 4, 12, 15, 4, 4, 4, 4}, {3, 10, 4, 4, 12, 15, 12, 15},
        {10, 10, 11, 4, 4, 4, 4, 4},      {1, 1, 2, 2, 3, 3, 4, 4},   {4, 4, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 4, 4},         {4, 0, 0, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 0, 4},
        {3, 3, 11, 4, 4, 0, 0, 0},        {4, 3, 10, 4, 4, 4, 12, 15}, {3, 3, 11, 4, 4, 0, 0, 0},
        {4, 3, 10, 4, 4, 4, 12, 15}};
    // An index outside 0..15 gets preset 0 instead.
    return index >= 0 && index < kPresets ? presets[index] : presets[0];
}

Rule BlockRule(int block, int code)
{
    // Code 12 takes two blocks, 13 four, 14 all eight (so only from block 0).
    const int span = code == 12 ? 2 : code == 13 ? 4 : code == 14 ? 8 : 1;
    Rule r;
    // Example: code 13 in block 6 needs 6 + 4 = 10 > 8, so only the message comes back, with taken
    // empty; code 13 in block 2 fits and takes blocks 3, 4 and 5.
    if (block + span > kBlocks) {
        r.message = code == 14 ? QStringLiteral("That size code can only go in Block 0")
                               : QStringLiteral("That size code does not fit in this block");
        return r;
    }
    for (int b = block + 1; b < block + span; ++b)
        r.taken << b;
    return r;
}

QStringList SaveCommands(int bank, const Map& map)
{
    const QString letter = BankLetter(bank);
    QStringList out{QStringLiteral("MA001"), QStringLiteral("TR ") + letter + QStringLiteral(" 1")};
    for (int b = 0; b < kBlocks; ++b)
        if (map[size_t(b)] >= 0 && map[size_t(b)] < kTaken)
            out << QStringLiteral("FB %1 %2 %3").arg(letter).arg(b).arg(map[size_t(b)], 2, 10, QLatin1Char('0'));
    return out;
}

QString SaveClosing()
{
    return QStringLiteral("KEY13");
}

} // namespace FleetMap
