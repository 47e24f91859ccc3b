// A Motorola Type 1 fleet map of eight blocks as the BC245XLT takes it: the
// size codes, the blocks a large code takes up, the 16 preset maps, and the
// commands that program a bank with a map. No widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace FleetMap {

constexpr int kBlocks = 8;
constexpr int kCodes = 15;      // size codes 0..14, "S-0" ... "S-14"
constexpr int kTaken = 15;      // "-----": a block an earlier block's code takes up
constexpr int kPresets = 16;

using Map = std::array<int, kBlocks>;

// The entries of a block's list: "S-0" ... "S-14", then "-----".
QStringList CodeEntries();
// "E1-P1" ... "E1-P16".
QStringList PresetEntries();
// The size codes of preset 0..15, blocks 0 to 7.
Map Preset(int index);

// What size code `code` in block `block` needs: the blocks after it that it
// takes up, or, when it does not fit there, the message to show (and the
// block itself becomes "-----").
struct Rule {
    QString message;     // "" when the code fits
    QList<int> taken;    // blocks to mark "-----", in order
};
Rule BlockRule(int block, int code);

// "Save Fleetmap" for bank 0..9: channel 1 selected, the bank made a
// Motorola Type 1 bank, each block's code but the taken ones; then the
// closing TRUNK key (SaveClosing), which the save sends however it went.
QStringList SaveCommands(int bank, const Map& map);
QString SaveClosing();

} // namespace FleetMap
