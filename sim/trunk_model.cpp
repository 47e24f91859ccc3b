// The trunking modes of both simulated scanners: ID reports ("IDN"/"IDF")
// with the lines the scanner sends by itself, the talkgroup on display
// ("IC"; its priority slot "PI" is the talkgroup memory's), the control channel ("SG", "WI"), the keys that move between
// the trunking modes, and "MD" answering a new mode after a set number of
// queries.
//
// Layouts (positions 1-based):
//   BC895XLT "IDN" in MD07   IDN ID: 001234          ID 9-14; "IDN ID: NONE" (an "E") for none
//   BC895XLT unasked line    ID S 001234             "S" at 4, ID 6-11 (after "MD" in MD08)
//   BC245XLT unasked line    ID: 001234              "ID" at 1-2, ID 5-11; "ID: NONE" for none
//                            (after "IDN" while ID reports were already on; "-" sent as byte 0xFE)
//   "IC"                     IC A1 001234            list 4, slot 5 ("0" = 10), ID 7-12; or NG
#include "state.h"

#include <chrono>
#include <cstdio>

namespace sim {
namespace {

bool isOneOf(const std::string& mode, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (mode == c)
            return true;
    return false;
}

std::string digits8(long value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08ld", value);
    return buf;
}

std::string talkgroupNow(TrunkState& t)
{
    if (t.talkgroups.empty())
        return std::string();
    size_t i = t.reported;
    if (t.holdMs > 0) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch()).count();
        i = size_t(ms / t.holdMs);
    }
    ++t.reported;
    return t.talkgroups[i % t.talkgroups.size()];
}

// The slot digit: "1" to "9", "0" for slot 10.
char slotDigit(int slot)
{
    return char('0' + slot % 10);
}

// "MD" counts down to the mode the scanner leaves to.
void countModeQuery(ScannerState& state)
{
    TrunkState& t = state.trunk;
    if (t.leaveAfterMd > 0 && --t.leaveAfterMd == 0)
        state.mode = t.leaveTo;
}

// --- BC895XLT ----------------------------------------------------------------

bool bc895IdMode(const std::string& m) { return isOneOf(m, {"MD07", "MD08", "MD09", "MD10"}); }
bool bc895TrunkMode(const std::string& m) { return isOneOf(m, {"MD06", "MD07", "MD08", "MD09", "MD10", "MD12", "MD15"}); }

std::string bc895Key(ScannerState& state, const std::string& code)
{
    std::string& m = state.mode;
    if (code == "09")
        m = "MD07";   // search on for the next talkgroup
    else if (code == "07")
        m = m == "MD07" ? "MD08" : m == "MD08" ? "MD07" : m == "MD09" ? "MD10" : "MD09";
    else if (code == "13")
        m = bc895TrunkMode(m) ? "MD00" : "MD09";
    return "OK";
}

// --- BC245XLT ----------------------------------------------------------------

bool bc245TalkgroupSearch(const std::string& m) { return isOneOf(m, {"MD09", "MD10", "MD15", "MD16"}); }
bool bc245TalkgroupScan(const std::string& m) { return isOneOf(m, {"MD11", "MD12", "MD17", "MD18"}); }
// The trunked modes that stand on a control channel.
bool bc245OnControlChannel(const std::string& m)
{
    return m.size() == 4 && m.compare(0, 2, "MD") == 0 && m >= "MD06" && m <= "MD19" && m != "MD14";
}

std::string bc245Id(std::string id)
{
    for (char& c : id)
        if (c == '-')
            c = char(0xFE);
    return id;
}

std::string bc245IdLine(const std::string& talkgroup)
{
    return talkgroup.empty() ? "ID: NONE" : "ID: " + bc245Id(talkgroup) + " ";
}

} // namespace

std::optional<std::string> bc895TrunkReply(ScannerState& state, const std::string& c)
{
    TrunkState& t = state.trunk;
    if (c == "MD") {
        countModeQuery(state);
        if (t.idReports && state.mode == "MD08") {
            const std::string tg = talkgroupNow(t);
            return state.mode + "\r" + (tg.empty() ? "ID N ------" : "ID S " + tg);
        }
        return state.mode;
    }
    if (c == "IDN") {
        t.idReports = true;
        if (state.mode != "MD07")
            return "OK";
        // The talkgroup heard now; the next pass hears the next one.
        const std::string tg = t.talkgroups.empty() ? std::string() : t.talkgroups[t.reported % t.talkgroups.size()];
        return tg.empty() ? "IDN ID: NONE" : "IDN ID: " + tg;
    }
    if (c == "IDF") {
        if (t.idReports && state.mode == "MD07")
            talkgroupNow(t);
        t.idReports = false;
        return "OK";
    }
    if (c == "SG" && bc895IdMode(state.mode)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "S%03d F%s", state.bc895.signal, digits8(t.controlFrequency).c_str());
        return buf;
    }
    if (c == "IC") {
        if (!isOneOf(state.mode, {"MD09", "MD10"}) || t.slot < 1 || t.slot > 10)
            return "NG";
        return std::string("IC ") + t.slotList + slotDigit(t.slot) + " " + t.slotId;
    }
    if (c == "IS")
        return "IS " + t.lists;
    if (c.rfind("KEY", 0) == 0 && (c == "KEY09" || c == "KEY07" || c == "KEY13")
        && (bc895IdMode(state.mode) || c == "KEY13"))
        return bc895Key(state, c.substr(3));
    return std::nullopt;
}

std::optional<std::string> bc245TrunkReply(ScannerState& state, const std::string& c)
{
    TrunkState& t = state.trunk;
    std::string& m = state.mode;
    if (c == "MD") {
        countModeQuery(state);
        return m;
    }
    if (c == "IDN") {
        // Once reports are on, each report of the talkgroup heard follows the reply.
        const bool wasOn = t.idReports;
        t.idReports = true;
        if (wasOn && bc245TalkgroupSearch(m))
            return "OK\r" + bc245IdLine(talkgroupNow(t));
        return "OK";
    }
    if (c == "IDF") {
        t.idReports = false;
        return "OK";
    }
    if (c == "WI" && bc245OnControlChannel(m))
        return "W000 F" + digits8(t.controlFrequency);
    if (c == "IC") {
        if (!bc245TalkgroupScan(m) || t.slot < 1 || t.slot > 10)
            return "NG";
        return std::string("IC ") + t.slotList + slotDigit(t.slot) + " " + bc245Id(t.slotId);
    }
    // SRCH: the talkgroup search goes on; from a talkgroup scan it starts.
    if (c == "KEY09" && (bc245TalkgroupSearch(m) || bc245TalkgroupScan(m))) {
        if (bc245TalkgroupScan(m))
            m = isOneOf(m, {"MD11", "MD12"}) ? "MD09" : "MD15";
        return "OK";
    }
    return std::nullopt;
}

} // namespace sim
