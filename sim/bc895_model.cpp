// Command handling of the BC895XLT: the display queries the console polls,
// the settings it sends, and the keys, which change what the next queries
// report as the scanner itself would.
//
// Reply layouts (1-based positions):
//   "SG"   S015 F01465200                    level 2-4, frequency 7-14 (8 digits)
//   "MA"   C012 F01465200 TF DN LF AF RF N12 channel 2-4, frequency 7-14, trunk 16-17,
//                                            delay 19-20, lockout 22-23, line 28-29, tone 32-33
//   "LL"   LL01080000                        limit 3-10 (8 digits)
//   "PC A" PC A001                           priority channel 5-7
//   "SB"   SB ABJ                            active banks from 4
#include "reset.h"
#include "bc895_talkgroups.h"
#include "state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {

bool isChannelMode(const std::string& m)
{
    return m == "MD00" || m == "MD01" || m == "MD13";
}

bool isSearchMode(const std::string& m)
{
    return m == "MD02" || m == "MD03" || m == "MD04" || m == "MD05" || m == "MD16" || m == "MD06" || m == "MD12";
}

bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string onOff(const std::string& letters, bool on)
{
    return letters + (on ? "N" : "F");
}

std::string digits8(long value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08ld", value);
    return buf;
}

Bc895Channel& current(Bc895State& s)
{
    return s.channels[std::clamp(s.channel, 1, 300) - 1];
}

// The letters of `banks` with `letter` switched on or off, kept in order A to J.
std::string toggledBank(const std::string& banks, char letter)
{
    std::string out;
    const bool had = banks.find(letter) != std::string::npos;
    for (char c = 'A'; c <= 'J'; ++c) {
        const bool on = c == letter ? !had : banks.find(c) != std::string::npos;
        if (on)
            out += c;
    }
    return out;
}

// The search moves on by one step, wrapping at the upper limit; the signal
// it stood on is gone.
void searchOn(Bc895State& s)
{
    s.searchFrequency += s.searchStep;
    if (s.searchFrequency > s.upperLimit || s.searchFrequency < s.lowerLimit)
        s.searchFrequency = s.lowerLimit;
    s.squelchOpen = false;
}

// Enter: a number with a point is a frequency (programmed into the channel on
// display, or searched from in the search modes), one without is a channel.
std::string enter(ScannerState& state)
{
    Bc895State& s = state.bc895;
    const std::string entry = s.entry;
    s.entry.clear();
    if (entry.empty())
        return "OK";
    if (entry.find('.') != std::string::npos) {
        const double mhz = std::atof(entry.c_str());
        if (mhz < 25 || mhz > 1300)
            return "ERR";
        const long f = std::lround(mhz * 10000);
        if (isSearchMode(state.mode)) {
            s.searchFrequency = f;
            state.mode = "MD03";
        } else {
            current(s).frequency = f;
            state.mode = "MD01";
        }
        return "OK";
    }
    const int n = std::atoi(entry.c_str());
    if (n < 1 || n > 300)
        return "ERR";
    s.channel = n;
    state.mode = "MD01";
    return "OK";
}

std::string key(ScannerState& state, const std::string& code)
{
    Bc895State& s = state.bc895;
    if (code.rfind("02 ", 0) == 0 && code.size() == 4 && code[3] >= '0' && code[3] <= '9') {
        if (s.entry.size() < 9)
            s.entry += code[3];
        return "OK";
    }
    if (code == "03") {
        if (s.entry.find('.') != std::string::npos)
            return "ERR";
        s.entry += '.';
        return "OK";
    }
    if (code == "04")
        return enter(state);

    const std::string entry = s.entry;
    s.entry.clear();
    if (code == "00") {
        state.mode = "MD00";
    } else if (code == "01") {
        if (allDigits(entry) && std::atoi(entry.c_str()) >= 1 && std::atoi(entry.c_str()) <= 300)
            s.channel = std::atoi(entry.c_str());
        state.mode = "MD01";
    } else if (code == "05") {
        s.priority = !s.priority;
    } else if (code == "06") {
        if (isChannelMode(state.mode))
            current(s).lockout = !current(s).lockout;
        else if (isSearchMode(state.mode))
            searchOn(s);
    } else if (code == "07") {
        if (state.mode == "MD02") state.mode = "MD03";
        else if (state.mode == "MD03") state.mode = "MD02";
        else if (state.mode == "MD04") state.mode = "MD05";
        else if (state.mode == "MD05") state.mode = "MD04";
    } else if (code == "08") {
        s.searchFrequency = s.lowerLimit;
        state.mode = "MD02";
    } else if (code == "09") {
        if (isSearchMode(state.mode))
            searchOn(s);
        state.mode = "MD02";
    } else if (code == "10") {
        state.mode = "MD04";
    } else if (code == "12") {
        if (isChannelMode(state.mode))
            current(s).delay = !current(s).delay;
    } else if (code == "19") {
        state.mode = "MD16";
    } else if (code == "20") {
        s.ctcss = !s.ctcss;
    } else if (code.rfind("21 ", 0) == 0 && code.size() == 4 && code[3] >= 'A' && code[3] <= 'J') {
        s.banks = toggledBank(s.banks, code[3]);
    }
    // Other keys, and the held forms, change nothing the console reads.
    return "OK";
}

} // namespace

std::string bc895Reply(ScannerState& state, const std::string& command)
{
    Bc895State& s = state.bc895;
    const std::string& c = command;

    if (std::optional<std::string> r = channelMemoryReply(state, c))
        return *r;
    // This model has no identity command; the program tells the models apart by this "ERR".
    if (c == "SI")
        return "ERR";
    if (std::optional<std::string> r = bc895BankSelectReply(state, c))
        return *r;
    if (std::optional<std::string> r = bc895TrunkReply(state, c))
        return *r;
    if (c == "MD")
        return state.mode;
    if (std::optional<std::string> reply = bc895TalkgroupReply(state, c))
        return *reply;
    if (auto r = skipMemoryReply(state, c))
        return *r;
    if (c.rfind("KEY", 0) == 0)
        return key(state, c.substr(3));
    if (std::optional<std::string> r = resetReply(state, c))
        return *r;

    if (c == "SG") {
        const long f = isChannelMode(state.mode) ? current(s).frequency : s.searchFrequency;
        char buf[32];
        std::snprintf(buf, sizeof buf, "S%03d F%s", std::clamp(s.signal, 0, 999), digits8(f).c_str());
        return buf;
    }
    if (c == "SQ")
        return s.squelchOpen ? "+" : "-";
    if (c == "MA") {
        // While scanning, a channel is on display only while it is received.
        if (state.mode == "MD01" || state.mode == "MD13" || (state.mode == "MD00" && s.squelchOpen))
            return channelRecord(state, std::clamp(s.channel, 1, 300));
        return "NG";
    }
    if (c.rfind("PC ", 0) == 0 && c.size() == 4 && c[3] >= 'A' && c[3] <= 'J') {
        char buf[16];
        std::snprintf(buf, sizeof buf, "PC %c%03d", c[3], s.priorityChannels[c[3] - 'A']);
        return buf;
    }
    if (c == "SB")
        return "SB " + s.banks;
    if (c.rfind("SB ", 0) == 0) {
        std::string banks;
        for (char b = 'A'; b <= 'J'; ++b)
            if (c.find(b, 3) != std::string::npos)
                banks += b;
        s.banks = banks;
        return "OK";
    }
    if (c == "LL" || c == "LU")
        return c + digits8(c == "LL" ? s.lowerLimit : s.upperLimit);
    if ((c.rfind("LL", 0) == 0 || c.rfind("LU", 0) == 0) && c.size() == 10 && allDigits(c.substr(2))) {
        (c[1] == 'L' ? s.lowerLimit : s.upperLimit) = std::atol(c.substr(2).c_str());
        return "OK";
    }

    // The on/off settings: the two letters alone ask, with "N" or "F" set.
    if (c == "MU")
        return s.mute ? "MUN" : "MUA";
    if (c == "MUN" || c == "MUA" || c == "MUF") {
        s.mute = c == "MUN";
        return "OK";
    }
    if (c == "CT")
        return onOff("CT", s.ctcss);
    if (c == "PR")
        return onOff("PR", s.priority);
    if (c == "LO")
        return onOff("LO", isChannelMode(state.mode) && current(s).lockout);
    if (c == "DL")
        return onOff("DL", isChannelMode(state.mode) && current(s).delay);
    if (c.size() == 3 && (c[2] == 'N' || c[2] == 'F')) {
        const bool on = c[2] == 'N';
        const std::string what = c.substr(0, 2);
        if (what == "CT") s.ctcss = on;
        else if (what == "PR") s.priority = on;
        else return "ERR";
        return "OK";
    }

    // "TEST", the baud-rate probe, and anything else: acknowledged.
    return "OK";
}

} // namespace sim
