/*
 * Answers the BC245XLT's talkgroup commands and the two keys that enter and leave its trunk modes,
 * reading and changing the talkgroup slots, priorities and fleet maps in ScannerState.
 * talkgroupMemoryReply dispatches on the command's opening and returns nullopt for anything else,
 * so other handlers can try it. Slots are reached through trunkingBank, which finds a bank only in
 * MD06 to MD20 and only when an active bank holds a trunked channel. Without such a bank, reads
 * answer "NG" and writes "ERR".
 */
#include "talkgroup_memory.h"

#include "state.h"

#include <algorithm>
#include <cstdio>

namespace sim {
namespace {

const std::string kOk = "OK";
const std::string kErr = "ERR";
const char kDash = '\xFE';   // how the scanner writes "-"

bool digit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), digit);
}

// Any four-character mode from MD06 to MD20; the "MD" prefix check keeps other strings in that
// range out.
bool trunking(const std::string& mode)
{
    return mode.size() == 4 && mode.compare(0, 2, "MD") == 0 && mode >= "MD06" && mode <= "MD20";
}

// The talkgroup modes, MD09 to MD20 (not the programming prompts MD06 to MD08).
bool trunkScanning(const std::string& mode)
{
    return trunking(mode) && mode >= "MD09";
}

bool edacs(const ScannerState& state, int bank)
{
    return state.memory.systems[size_t(bank)].type == 6;
}

// List letter and slot digit of "IC Ld..." / "PI Ld": list 0..9, slot 1..10; false when malformed.
bool slotOf(const std::string& c, int& list, int& slot)
{
    if (c.size() < 5 || c[3] < 'A' || c[3] > 'J' || !digit(c[4]))
        return false;
    list = c[3] - 'A';
    // The slot digit '0' stands for slot 10.
    slot = c[4] == '0' ? 10 : c[4] - '0';
    return true;
}

// The six ID characters of a reply, or the empty-slot mark.
std::string idText(const ScannerState& state, int bank, int value)
{
    if (value == 0)
        return std::string(5, kDash);
    char buf[16];
    // EDACS packs agency, fleet and subfleet as 4, 4 and 3 bits. For example, 739 gives 739>>7 =
    // 5, (739>>3)&15 = 12 and 739&7 = 3, so it prints as "05", the dash, "12", "3".
    if (edacs(state, bank) && !state.bc245.edacsDecimal)
        std::snprintf(buf, sizeof buf, "%02d%c%02d%d", value >> 7, kDash, (value >> 3) & 15, value & 7);
    else
        std::snprintf(buf, sizeof buf, "%06d", value);
    return buf;
}

// The value of an ID as the upload sends it: decimal digits, or on an EDACS
// bank "aa-ffs" (agency 0-15, fleet 0-15, subfleet 0-7); -1 when the bank
// cannot hold it.
int idValue(const ScannerState& state, int bank, const std::string& id)
{
    const bool e = edacs(state, bank);
    if (allDigits(id) && id.size() <= 6) {
        const int v = std::stoi(id);
        // An EDACS value has 11 bits, so 2047 is its maximum; other banks take up to 65535.
        return v <= (e ? 2047 : 65535) ? v : -1;
    }
    // "05-123" gives agency 5, fleet 12 and subfleet 3, which is 5<<7 | 12<<3 | 3 = 739.
    if (e && id.size() == 6 && allDigits(id.substr(0, 2)) && id[2] == '-' && allDigits(id.substr(3))) {
        const int agency = std::stoi(id.substr(0, 2));
        const int fleet = std::stoi(id.substr(3, 2));
        const int subfleet = id[5] - '0';
        if (agency <= 15 && fleet <= 15 && subfleet <= 7)
            return agency << 7 | fleet << 3 | subfleet;
    }
    return -1;
}

std::string idCommand(ScannerState& state, const std::string& c)
{
    int list = 0, slot = 0;
    if (!slotOf(c, list, slot) || (c.size() > 5 && c[5] != ' '))
        return kErr;
    const int bank = trunkingBank(state);
    TalkgroupMemoryState& t = state.talkgroups;
    // Five characters ("IC A3") is a read. A write needs a space and the ID from index 6 on.
    if (c.size() == 5) {
        if (bank < 0)
            return "NG";
        return c + " " + idText(state, bank, t.ids[talkgroupIndex(bank, list, slot)]);
    }
    if (bank < 0)
        return kErr;
    const int value = idValue(state, bank, c.substr(6));
    if (value < 0)
        return kErr;
    t.ids[talkgroupIndex(bank, list, slot)] = value;
    return kOk;
}

std::string priorityCommand(ScannerState& state, const std::string& c)
{
    const int bank = trunkingBank(state);
    if (c.size() == 4) {
        if (c[3] < 'A' || c[3] > 'J')
            return kErr;
        // The priority table holds ten entries per bank, one per list. An entry of 0 means no
        // priority is set.
        const int slot = bank < 0 ? 0 : state.talkgroups.priority[size_t(10 * bank + c[3] - 'A')];
        if (slot == 0)
            return "NG";
        // The reply names the slot by its digit, so slot 10 comes back as '0', as slotOf reads it.
        return c + char('0' + slot % 10);
    }
    int list = 0, slot = 0;
    if (c.size() != 5 || !slotOf(c, list, slot) || bank < 0)
        return kErr;
    state.talkgroups.priority[size_t(10 * bank + list)] = slot;
    return kOk;
}

// "FB L b cc".
std::string fleetBlock(ScannerState& state, const std::string& c)
{
    if (c.size() != 9 || c[2] != ' ' || c[3] < 'A' || c[3] > 'J' || c[4] != ' ' || c[5] < '0' || c[5] > '7'
        || c[6] != ' ' || !allDigits(c.substr(7)))
        return kErr;
    const int bank = c[3] - 'A';
    const int code = std::stoi(c.substr(7));
    // A code up to 14 is accepted, and only on a bank whose system type is 1.
    if (code > 14 || state.memory.systems[size_t(bank)].type != 1)
        return kErr;
    state.talkgroups.fleetMap[size_t(bank)][size_t(c[5] - '0')] = code;
    return kOk;
}

// The first active trunked bank, whatever the mode; -1 for none.
int firstTrunkedActive(const ScannerState& state)
{
    // Banks are tried in the order bc245.banks lists them, and only letters A to J count.
    for (char letter : state.bc245.banks)
        if (letter >= 'A' && letter <= 'J' && bankTrunked(state, letter - 'A'))
            return letter - 'A';
    return -1;
}

} // namespace

TalkgroupMemoryState::TalkgroupMemoryState()
{
    // A fleet map entry of -1 marks a block that holds no code.
    for (auto& map : fleetMap)
        map.fill(-1);
    // A few talkgroups in bank 1, so that a download shows something.
    const int bankA[][3] = {{0, 1, 2288}, {0, 2, 2320}, {0, 3, 4048}, {1, 1, 16}, {1, 10, 65520}};
    for (const auto& s : bankA)
        ids[talkgroupIndex(0, s[0], s[1])] = s[2];
    // List A of bank 0 starts with slot 2 as its priority.
    priority[0] = 2;
}

bool bankTrunked(const ScannerState& state, int bank)
{
    if (bank < 0 || bank > 9)
        return false;
    const auto& ch = state.bc245.channels;
    // Each bank owns 30 consecutive channels, and it counts as trunked when any one of them is.
    return std::any_of(ch.begin() + 30 * bank, ch.begin() + 30 * bank + 30,
                       [](const Bc245Channel& c) { return c.trunked; });
}

int trunkingBank(const ScannerState& state)
{
    return trunking(state.mode) ? firstTrunkedActive(state) : -1;
}

std::optional<std::string> talkgroupMemoryReply(ScannerState& state, const std::string& command)
{
    // KEY13 and KEY01 are tested before the prefix dispatch, so these keys are handled here and
    // not by the model's own key handling.
    if (command == "KEY13" && !trunking(state.mode)) {
        state.bc245.keyed.clear();
        bool any = false;
        for (int b = 0; b < 10; ++b)
            any = any || bankTrunked(state, b);
        if (any) {
            const int bank = firstTrunkedActive(state);
            // When some bank is trunked but none is active, bank is -1 and the mode becomes MD11.
            state.mode = bank >= 0 && edacs(state, bank) ? "MD17" : "MD11";
        }
        return kOk;   // with no trunked bank the scanner stays where it is
    }
    // KEY01 leaves a talkgroup mode for MD01 only when no active bank is trunked. Otherwise it
    // falls through to nullopt.
    if (command == "KEY01" && trunkScanning(state.mode) && firstTrunkedActive(state) < 0) {
        state.bc245.keyed.clear();
        state.mode = "MD01";
        return kOk;
    }
    if (command.rfind("IC ", 0) == 0 && command.size() >= 5)
        return idCommand(state, command);
    if (command.rfind("PI ", 0) == 0 && (command.size() == 4 || command.size() == 5))
        return priorityCommand(state, command);
    if (command.rfind("FB ", 0) == 0)
        return fleetBlock(state, command);
    return std::nullopt;
}

} // namespace sim
