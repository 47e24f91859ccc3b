// Command handling of the BC245XLT.
//
// Reply layouts (positions 1-based):
//   "MA"      C001 F01465200 TF DF LF AF RF N00   (2-4 channel, 8-14 frequency,
//             16-17 trunked, 19-20 delay, 22-23 locked out, 32-33 tone), or NG
//   "WI"      W000 F01465200                      (8-14 frequency)
//   "LL"/"LU" LL01440000                          (4-10 frequency)
//   "PC A"    PC A012                             (5-7 the bank's priority channel)
//   "SB"/"IS" SB ACE                              (4- the letters that are on)
//   on/off queries ("FI", "AT", "LO", "LT" ...): the letters and N or F
//   ("MU" off answers MUA, the form that switches it off)
// Set forms answer "OK"; what the scanner refuses answers "ERR".
#include "reset.h"
#include "state.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace sim {
namespace {

const std::string kOk = "OK";
const std::string kErr = "ERR";

std::string digits(int value, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

bool isMode(const std::string& mode, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return mode == c; });
}

bool channelMode(const std::string& mode) { return isMode(mode, {"MD00", "MD01"}); }
bool searchMode(const std::string& mode) { return isMode(mode, {"MD02", "MD03", "MD04", "MD05"}); }
// The trunked modes, MD06 to MD20 but for the trunk search displays MD14 and MD20.
bool trunkMode(const std::string& mode)
{
    return mode.size() == 4 && mode.compare(0, 2, "MD") == 0 && mode >= "MD06" && mode <= "MD20";
}
// The second code of each trunked pair ("E" on the display): MD07, MD15 to MD20.
bool secondOfPair(const std::string& mode)
{
    return mode == "MD07" || (mode >= "MD15" && mode <= "MD20");
}
// The code of a trunked pair that matches the current one.
std::string pair(const std::string& mode, const char* first, const char* second)
{
    return secondOfPair(mode) ? second : first;
}

std::string onOff(const char* letters, bool on, const char* offForm = "F")
{
    return std::string(letters) + (on ? "N" : offForm);
}

Bc245Channel* current(Bc245State& s)
{
    return s.channel >= 1 && s.channel <= 300 ? &s.channels[size_t(s.channel - 1)] : nullptr;
}

// "146.52" keyed on the scanner, in 100 Hz units.
std::optional<int> keyedFrequency(const std::string& keyed)
{
    const size_t dot = keyed.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 4)
        return std::nullopt;
    std::string frac = keyed.substr(dot + 1);
    if (frac.size() > 4)
        return std::nullopt;
    frac.resize(4, '0');
    const std::string whole = keyed.substr(0, dot);
    if (!std::all_of(whole.begin(), whole.end(), ::isdigit) || !std::all_of(frac.begin(), frac.end(), ::isdigit))
        return std::nullopt;
    return std::stoi(whole) * 10000 + std::stoi(frac);
}

std::optional<int> keyedNumber(const std::string& keyed)
{
    if (keyed.empty() || keyed.size() > 3 || !std::all_of(keyed.begin(), keyed.end(), ::isdigit))
        return std::nullopt;
    return std::stoi(keyed);
}

// "SB" / "IS": the query, or the set form with its letters after one blank.
std::string letterSet(std::string& letters, const std::string& name, const std::string& rest)
{
    if (rest.empty())
        return name + " " + letters;
    if (rest[0] != ' ')
        return kErr;
    std::string set;
    for (char c : rest.substr(1)) {
        if (c < 'A' || c > 'J')
            return kErr;
        if (set.find(c) == std::string::npos)
            set += c;
    }
    if (set.empty())
        return kErr;   // at least one bank or list stays on
    std::sort(set.begin(), set.end());
    letters = set;
    return kOk;
}

void nextSearchStep(Bc245State& s)
{
    s.signal = false;
    s.searchFrequency += s.searchStep;
    if (s.searchFrequency > s.upperLimit || s.searchFrequency < s.lowerLimit)
        s.searchFrequency = s.lowerLimit;
}

// The next programmed channel after the current one (the current one when none is).
void nextChannel(Bc245State& s)
{
    for (int i = 1; i <= 300; ++i) {
        const int ch = (s.channel - 1 + i) % 300 + 1;
        if (s.channels[size_t(ch - 1)].frequency != 0) {
            s.channel = ch;
            return;
        }
    }
}

std::string key(ScannerState& state, const std::string& code)
{
    Bc245State& s = state.bc245;
    std::string& mode = state.mode;
    const std::string keyed = s.keyed;
    if (code != "02" && code.rfind("02 ", 0) != 0 && code != "03")
        s.keyed.clear();

    if (code.rfind("02 ", 0) == 0) {   // a digit
        if (code.size() != 4 || !::isdigit(static_cast<unsigned char>(code[3])) || s.keyed.size() >= 8)
            return kErr;
        s.keyed += code[3];
        return kOk;
    }
    if (code == "03") {                // "."
        if (s.keyed.find('.') != std::string::npos || s.keyed.size() >= 8)
            return kErr;
        s.keyed += '.';
        return kOk;
    }
    if (code == "00") {                // SCAN
        mode = trunkMode(mode) ? pair(mode, "MD11", "MD17") : "MD00";
    } else if (code == "01") {         // MAN
        if (const std::optional<int> n = keyedNumber(keyed); n && *n >= 1 && *n <= 300 && !trunkMode(mode)) {
            s.channel = *n;
            mode = "MD01";
        } else if (mode == "MD01") {
            nextChannel(s);
        } else if (trunkMode(mode)) {
            mode = pair(mode, "MD12", "MD18");
        } else {
            if (s.channel == 0)
                nextChannel(s);
            mode = "MD01";
        }
    } else if (code == "04") {         // E
        if (const std::optional<int> f = keyedFrequency(keyed)) {
            if (mode == "MD01" && current(s)) {
                current(s)->frequency = *f;
            } else if (searchMode(mode)) {
                s.searchFrequency = *f;
                mode = "MD03";
            }
        } else if (!keyed.empty()) {
            return kErr;
        }
    } else if (code == "05") {         // PRI
        s.priority = !s.priority;
    } else if (code == "06") {         // L/O
        if (channelMode(mode) && current(s))
            current(s)->lockout = !current(s)->lockout;
    } else if (code == "07") {         // HOLD
        static const std::pair<const char*, const char*> holds[] = {
            {"MD00", "MD01"}, {"MD02", "MD03"}, {"MD04", "MD05"}, {"MD09", "MD10"},
            {"MD11", "MD12"}, {"MD15", "MD16"}, {"MD17", "MD18"}};
        for (const auto& [running, held] : holds) {
            if (mode == running) {
                mode = held;
                break;
            }
            if (mode == held && mode != "MD01") {
                mode = running;
                break;
            }
        }
    } else if (code == "08") {         // LIMIT
        mode = "MD02";
    } else if (code == "09") {         // SRCH
        if (searchMode(mode)) {
            nextSearchStep(s);
            if (mode == "MD03")
                mode = "MD02";
            else if (mode == "MD05")
                mode = "MD04";
        } else {
            mode = "MD02";
        }
    } else if (code == "10") {         // SVC
        mode = "MD04";
    } else if (code == "12") {         // DLY
        if (channelMode(mode) && current(s))
            current(s)->delay = !current(s)->delay;
    } else if (code == "13") {         // TRNK
        mode = trunkMode(mode) ? "MD00" : "MD11";
    } else if (code == "13H") {        // TRNK held: trunk programming, select a bank
        mode = "MD08";
    } else if (code == "14") {         // the light key
        s.backlight = !s.backlight;
    } else if (code == "11" || code == "05H" || code == "06H" || code == "14H") {
        // DATA and the other held keys change nothing the console shows.
    } else {
        return kErr;
    }
    return kOk;
}

std::optional<int> frequencyDigits(const std::string& text)
{
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return std::nullopt;
    return std::stoi(text);
}

std::string limit(int& value, const std::string& name, const std::string& rest)
{
    if (rest.empty())
        return name + digits(value, 8);
    if (const std::optional<int> f = frequencyDigits(rest)) {
        value = *f;
        return kOk;
    }
    return kErr;
}

// An on/off setting: the query, its on form ("N") and its off form.
std::optional<std::string> setting(bool& value, const std::string& command, const char* letters,
                                   const char* offForm = "F")
{
    const std::string l = letters;
    if (command == l)
        return onOff(letters, value, offForm);
    if (command == l + "N") {
        value = true;
        return kOk;
    }
    if (command == l + offForm) {
        value = false;
        return kOk;
    }
    return std::nullopt;
}

} // namespace

std::string bc245Reply(ScannerState& state, const std::string& command)
{
    Bc245State& s = state.bc245;
    const std::string& mode = state.mode;

    if (std::optional<std::string> r = channelMemoryReply(state, command))
        return *r;
    if (std::optional<std::string> r = talkgroupMemoryReply(state, command))
        return *r;
    if (std::optional<std::string> r = bc245TrunkReply(state, command))
        return *r;
    if (command == "SI")
        return state.identity;
    if (command == "MD")
        return state.mode;
    if (auto r = skipMemoryReply(state, command))
        return *r;
    if (command.rfind("KEY", 0) == 0)
        return key(state, command.substr(3));
    if (std::optional<std::string> r = resetReply(state, command))
        return *r;

    if (command.rfind("LL", 0) == 0)
        return limit(s.lowerLimit, "LL", command.substr(2));
    if (command.rfind("LU", 0) == 0)
        return limit(s.upperLimit, "LU", command.substr(2));
    if (command.rfind("SB", 0) == 0)
        return letterSet(s.banks, "SB", command.substr(2));
    if (command.rfind("IS", 0) == 0)
        return letterSet(s.lists, "IS", command.substr(2));

    if (command == "LO")
        return onOff("LO", channelMode(mode) && current(s) && current(s)->lockout);
    if (command == "DL")
        return onOff("DL", channelMode(mode) && current(s) && current(s)->delay);
    if (command == "PR")
        return onOff("PR", s.priority);
    if (command == "SQ")
        return s.signal ? "+" : "-";

    if (command == "MA")
        return channelMode(mode) && current(s) ? channelRecord(state, s.channel) : "NG";
    if (command == "WI") {
        const int f = channelMode(mode) && current(s) ? current(s)->frequency : s.searchFrequency;
        return "W000 F" + digits(f, 8);
    }
    if (command.size() == 4 && command.compare(0, 3, "PC ") == 0) {
        const char bank = command[3];
        if (bank < 'A' || bank > 'J')
            return kErr;
        return command + digits(s.priorityChannel[size_t(bank - 'A')], 3);
    }

    struct Setting {
        bool* value;
        const char* letters;
        const char* offForm;
    };
    const Setting settings[] = {
        {&s.frequencyId, "FI", "F"}, {&s.statusBit, "BT", "F"}, {&s.attenuator, "AT", "F"},
        {&s.autoLight, "AL", "F"},   {&s.edacsDecimal, "AF", "F"}, {&s.mute, "MU", "A"},
        {&s.toneDetect, "TD", "F"},  {&s.backlight, "LT", "F"}};
    for (const Setting& x : settings) {
        if (std::optional<std::string> r = setting(*x.value, command, x.letters, x.offForm))
            return *r;
    }
    return kOk;
}

} // namespace sim
