// The BC245XLT's talkgroup memory as the trunked transfers and the fleet map
// reach it: 1000 talkgroup ID slots (ten banks of ten ID lists of ten
// slots), the priority slot of each list, and each bank's fleet map.
//
// A bank is trunked when it holds a channel marked trunked. "TRNK" ("KEY13")
// from a conventional mode starts trunk scanning when any bank is trunked
// (MD17 when the first active trunked bank is an EDACS bank, MD11 otherwise)
// and is refused when none is. "MAN" ("KEY01") while trunk scanning holds the
// first active trunked bank (MD12/MD18); with no active bank trunked there is
// nothing to hold, and the scanner falls back to channel hold (MD01). While
// trunking, the slot commands work on the first active trunked bank:
//   "IC Ld"     IC A1 001234    the ID at 7-12: six decimal digits, or on an
//                               EDACS bank with decimal mode off the
//                               agency-fleet-subfleet form "02-054" with the
//                               byte 0xFE for "-"; an empty slot reads five 0xFE
//   "IC Ld id"  OK, or ERR for an ID the bank cannot hold ("000000" empties)
//   "PI L"      PI A3, or NG when the list has no priority slot
//   "PI Ld"     OK: the list's priority slot
// Outside trunking the reads answer NG and the writes ERR.
//   "FB L b cc" OK: size code cc (00-14) of block b (0-7) of bank L's fleet
//               map; ERR unless bank L is of type 1 (Motorola Type 1)
#pragma once

#include <array>
#include <optional>
#include <string>

namespace sim {

struct ScannerState;

struct TalkgroupMemoryState {
    TalkgroupMemoryState();

    std::array<int, 1000> ids {};       // slot 100 x bank + 10 x list + slot - 1; 0: empty
    std::array<int, 100> priority {};   // per 10 x bank + list: slot 1..10; 0: none
    std::array<std::array<int, 8>, 10> fleetMap {};   // size code per block; -1: never set
};

// Index into TalkgroupMemoryState::ids of slot 1..10 of list 0..9 of bank 0..9.
inline size_t talkgroupIndex(int bank, int list, int slot)
{
    return size_t(100 * bank + 10 * list + slot - 1);
}

// The bank holds a channel marked trunked.
bool bankTrunked(const ScannerState& state, int bank);
// The bank the slot commands work on: the first active trunked bank while
// the scanner trunks; -1 otherwise.
int trunkingBank(const ScannerState& state);

// The reply to one of the commands above, or nullopt when the command is
// none of them (the model's own handling goes on).
std::optional<std::string> talkgroupMemoryReply(ScannerState& state, const std::string& command);

} // namespace sim
