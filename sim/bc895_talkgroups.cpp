// Reply layout of "IC Ld" (1-based): "IC A1 001234": 4 the list letter, 5 the
// slot digit ("0" for slot 10), 7-12 the ID; an empty slot reads "000000".
// Outside the trunk modes MD07 to MD10 the slots answer "NG".
#include "bc895_talkgroups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {
namespace {

bool trunkMode(const std::string& m)
{
    return m == "MD07" || m == "MD08" || m == "MD09" || m == "MD10";
}

void endKeying(Bc895State& s)
{
    s.idList = s.idSlot = -1;
    s.idEntry.clear();
}

// Enter on a chosen slot: a text with "-" is stored as keyed, digits as a
// number of six digits, zero as an empty slot.
std::string storeEntry(Bc895State& s)
{
    std::string& slot = s.talkgroups[size_t(std::clamp(s.trunkBank - 'A', 0, 9))][size_t(s.idList)][size_t(s.idSlot)];
    const std::string entry = s.idEntry;
    endKeying(s);
    if (entry.empty() || entry.size() > 6)
        return "ERR";
    if (entry.find('-') != std::string::npos) {
        slot = entry;
        return "OK";
    }
    const long id = std::atol(entry.c_str());
    if (id == 0) {
        slot.clear();
        return "OK";
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06ld", id);
    slot = buf;
    return "OK";
}

} // namespace

std::optional<std::string> bc895TalkgroupReply(ScannerState& state, const std::string& c)
{
    Bc895State& s = state.bc895;
    if (c.size() == 5 && c.compare(0, 3, "IC ") == 0) {
        endKeying(s);
        if (!trunkMode(state.mode))
            return std::string("NG");
        if (c[3] < 'A' || c[3] > 'J' || c[4] < '0' || c[4] > '9')
            return std::string("ERR");
        const int list = c[3] - 'A';
        const int slot = c[4] == '0' ? 9 : c[4] - '1';
        const std::string& id = s.talkgroups[size_t(std::clamp(s.trunkBank - 'A', 0, 9))][size_t(list)][size_t(slot)];
        s.idList = list;
        s.idSlot = slot;
        return c + " " + (id.empty() ? std::string("000000") : id);
    }
    if (s.idList < 0)
        return std::nullopt;
    if (c.size() == 7 && c.compare(0, 6, "KEY02 ") == 0 && c[6] >= '0' && c[6] <= '9') {
        s.idEntry += c[6];
        return std::string("OK");
    }
    if (c == "KEY03") {
        s.idEntry += '-';
        return std::string("OK");
    }
    if (c == "KEY04")
        return storeEntry(s);
    endKeying(s);
    return std::nullopt;
}

} // namespace sim
