/*
 * Shared channel memory commands for both models, answered before each model's own handler. "PM"
 * reads or writes a channel record, "MA" with a number selects a channel, "DL"/"LO"/"AR" with N or
 * F set the selected channel's flags, and "CS" sets its tone; the BC245XLT also gets "TB" and "TR"
 * for trunk systems. Key commands drive a small trunk programming state in `state.memory`: the
 * held TRUNK key starts it, a bank key picks the bank, and Enter arms it, so later "PM" writes
 * store trunked channels in that bank. `loadMemory` fills both models' channels and the trunk
 * systems from text and keeps the result only when every line parses.
 */
#include "channel_memory.h"

#include "state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim {
namespace {

const std::string kOk = "OK";
const std::string kErr = "ERR";

// These overloads let the templates reach the trunk flag under either model's field name.
bool& trunkFlag(Bc895Channel& c) { return c.trunk; }
bool& trunkFlag(Bc245Channel& c) { return c.trunked; }
bool trunkFlag(const Bc895Channel& c) { return c.trunk; }
bool trunkFlag(const Bc245Channel& c) { return c.trunked; }

bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The channel number of "PMnnn..." / "MAnnn", 1..300; 0 when out of range.
int channelNumber(const std::string& command)
{
    // Callers check that characters 2 to 4 are digits first, so "PM012..." gives 12 and "PM000"
    // gives 0 ("NG").
    const int n = std::stoi(command.substr(2, 3));
    return n >= 1 && n <= 300 ? n : 0;
}

template <class Ch>
std::string record(int n, const Ch& c)
{
    auto flag = [](bool on) { return on ? 'N' : 'F'; };
    char buf[64];
    // Channel 12 at 146.52 MHz with no flags and tone 0 reads "C012 F01465200 TF DF LF AF RF N00".
    // The "AF" field is always written as a constant.
    std::snprintf(buf, sizeof buf, "C%03d F%08ld T%c D%c L%c AF R%c N%02d", n, long(c.frequency),
                  flag(trunkFlag(c)), flag(c.delay), flag(c.lockout), flag(c.line), c.tone);
    return buf;
}

void endKeying(ChannelMemoryState& m)
{
    m.keying = false;
    m.bank = -1;
    m.armed = false;
}

// The trunk keying's view of a key; nullopt leaves the key to the model.
std::optional<std::string> key(ScannerState& state, const std::string& code)
{
    ChannelMemoryState& m = state.memory;
    const bool bc245 = state.model == Model::BC245;
    // Returning nullopt also passes the held TRUNK key on to the model, after the keying state has
    // been reset and started.
    if (code == "13H") {
        endKeying(m);
        m.keying = true;
        return std::nullopt;   // the model goes into trunk programming itself
    }
    // Once armed, the next key of any kind reaches `endKeying` below, so an armed state lasts only
    // until a key is pressed.
    if (m.keying && !m.armed) {
        // The bank: "KEY02 1" to "KEY02 10" ("0" also the tenth) on the
        // BC245XLT, "KEY21 A" to "KEY21 J" on the BC895XLT.
        if (bc245 && code.rfind("02 ", 0) == 0 && allDigits(code.substr(3)) && code.size() <= 5) {
            // There are at most two digits: "02 3" gives bank 2 (C), while "02 10" and "02 0" both
            // give bank 9 (J).
            const int d = std::stoi(code.substr(3));
            if (d > 10)
                return kErr;
            m.bank = d == 0 ? 9 : d - 1;
            return kOk;
        }
        if (!bc245 && code.size() == 4 && code.rfind("21 ", 0) == 0 && code[3] >= 'A' && code[3] <= 'J') {
            m.bank = code[3] - 'A';
            return kOk;
        }
        // Enter arms only after a bank has been picked. Without a bank it falls through and ends
        // the keying.
        if (code == "04" && m.bank >= 0) {
            m.armed = true;
            if (bc245)
                state.mode = "MD06";   // the frequency programming prompt
            return kOk;
        }
    }
    endKeying(m);
    return std::nullopt;
}

template <class S>
std::optional<std::string> memoryCommand(ScannerState& state, S& s, const std::string& c)
{
    ChannelMemoryState& m = state.memory;
    // This check guards the `stoi` in `channelNumber`, which would throw on a non-digit.
    const bool numbered = c.size() >= 5 && allDigits(c.substr(2, 3));
    if (c.rfind("PM", 0) == 0) {
        if (!numbered)
            return kErr;
        const int n = channelNumber(c);
        if (n == 0)
            return "NG";
        if (c.size() == 5)
            return record(n, s.channels[size_t(n - 1)]);
        if (c.size() != 14 || c[5] != ' ' || !allDigits(c.substr(6)))
            return kErr;
        // An armed write stores a trunked channel, but only in the bank keyed.
        if (m.armed && m.bank != (n - 1) / 30)
            return kErr;
        auto& ch = s.channels[size_t(n - 1)];
        ch.frequency = std::stol(c.substr(6));
        // An unarmed write clears any trunk flag the channel had.
        trunkFlag(ch) = m.armed;
        return kOk;
    }
    // A bare "MA" is not handled here and stays with the model's display query.
    if (c.rfind("MA", 0) == 0 && c.size() > 2) {
        if (!numbered || c.size() != 5)
            return kErr;
        const int n = channelNumber(c);
        if (n == 0)
            return "NG";
        s.channel = n;
        state.mode = "MD01";
        return kOk;
    }
    // On the BC245XLT a channel of 0 means none is on display, and the flag and tone commands then
    // answer ERR.
    const bool selected = s.channel >= 1 && s.channel <= 300;
    // Other three-letter N/F settings such as "CTN" are not matched here and fall through to the
    // model.
    if (c.size() == 3 && (c[2] == 'N' || c[2] == 'F')) {
        const std::string what = c.substr(0, 2);
        if (what == "DL" || what == "LO" || what == "AR") {
            if (!selected)
                return kErr;
            auto& ch = s.channels[size_t(s.channel - 1)];
            (what == "DL" ? ch.delay : what == "LO" ? ch.lockout : ch.line) = c[2] == 'N';
            return kOk;
        }
    }
    if (c.rfind("CS", 0) == 0) {
        if (c.size() != 4 || !allDigits(c.substr(2)) || !selected)
            return kErr;
        const int k = std::stoi(c.substr(2));
        // Tone codes run from 00 to 38, so "CS39" answers ERR.
        if (k > 38)
            return kErr;
        s.channels[size_t(s.channel - 1)].tone = k;
        return kOk;
    }
    return std::nullopt;
}

// "TR b t" or, for types 4 and 5, "TR b t ffffffff ssss".
std::string trunkSystem(ScannerState& state, const std::string& c)
{
    std::istringstream in(c.substr(2));
    std::string bank, type, base, step, extra;
    in >> bank >> type >> base >> step >> extra;
    // A trailing fifth word makes the command invalid, as in "TR C 4 08510125 0125 X".
    if (c.size() < 6 || c[2] != ' ' || bank.size() != 1 || bank[0] < 'A' || bank[0] > 'J' || type.size() != 1
        || type[0] < '1' || type[0] > '6' || !extra.empty())
        return kErr;
    TrunkSystem t;
    t.type = type[0] - '0';
    const bool withBase = t.type == 4 || t.type == 5;
    if (withBase) {
        if (base.size() != 8 || !allDigits(base) || step.size() != 4 || !allDigits(step))
            return kErr;
        t.base = std::stol(base);
        t.step = std::stoi(step);
    } else if (!base.empty()) {
        return kErr;
    }
    // The bank's system is replaced as a whole.
    state.memory.systems[size_t(bank[0] - 'A')] = t;
    return kOk;
}

long megahertz(const std::string& text)
{
    size_t used = 0;
    // The `used` check rejects text that is only partly a number, such as "146.5x"; "146.52" gives
    // 1465200. Any throw is caught by `loadMemory`.
    const double mhz = std::stod(text, &used);
    if (used != text.size() || mhz < 0 || mhz > 9999)
        throw std::invalid_argument(text);
    return std::lround(mhz * 10000);
}

} // namespace

std::string trunkTypeWord(int type)
{
    static const char* const words[] = {"TYPE1", "E2-800", "E2-900", "E2-UHF", "E2-VHF", "EDACS"};
    // Any type outside 1 to 6 gives an empty word.
    return type >= 1 && type <= 6 ? words[type - 1] : "";
}

std::string channelRecord(const ScannerState& state, int channel)
{
    // Only the array index is clamped; the record shows the number as passed.
    const size_t i = size_t(std::clamp(channel, 1, 300) - 1);
    return state.model == Model::BC245 ? record(channel, state.bc245.channels[i])
                                       : record(channel, state.bc895.channels[i]);
}

std::optional<std::string> channelMemoryReply(ScannerState& state, const std::string& command)
{
    // Every key goes through the keying logic first; a nullopt answer leaves the key to the model.
    if (command.rfind("KEY", 0) == 0)
        return key(state, command.substr(3));
    if (state.model == Model::BC245) {
        if (command == "TB") {
            const ChannelMemoryState& m = state.memory;
            if (!m.keying || m.bank < 0)
                return "NG";
            // With bank C holding type 6 this reads "TB C EDACS".
            return std::string("TB ") + char('A' + m.bank) + " " + trunkTypeWord(m.systems[size_t(m.bank)].type);
        }
        if (command.rfind("TR", 0) == 0)
            return trunkSystem(state, command);
        return memoryCommand(state, state.bc245, command);
    }
    return memoryCommand(state, state.bc895, command);
}

bool loadMemory(ScannerState& state, const std::string& text, std::string* error)
{
    // Parsing works on a copy with channels and systems emptied, so the file fully defines them,
    // while all other state is kept. On error, `state` is left unchanged.
    ScannerState loaded = state;
    loaded.bc895.channels = {};
    loaded.bc245.channels = {};
    loaded.memory.systems = {};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A "#" starts a comment, and lines with no words are skipped.
        const std::string content = line.substr(0, line.find('#'));
        std::istringstream in(content);
        std::string first;
        if (!(in >> first))
            continue;
        try {
            std::string a, b, c, d, extra;
            in >> a >> b >> c >> d >> extra;
            if (first == "bank") {
                // bank <letter> <type> [<base MHz> <step code>]
                if (a.size() != 1 || a[0] < 'A' || a[0] > 'J' || b.size() != 1 || b[0] < '1' || b[0] > '6'
                    || c.empty() != d.empty() || (!d.empty() && !allDigits(d)) || !extra.empty())
                    throw std::invalid_argument(line);
                TrunkSystem t;
                t.type = b[0] - '0';
                if (!c.empty()) {
                    t.base = megahertz(c);
                    t.step = std::stoi(d);
                }
                loaded.memory.systems[size_t(a[0] - 'A')] = t;
                continue;
            }
            // `stoi` throws on a non-numeric first word, which the catch reports. For example, "12
            // 162.1625 D 5" sets channel 12 to 1621625 with delay on and tone 5.
            const int n = std::stoi(first);
            if (!allDigits(first) || n < 1 || n > 300 || c.empty() || !allDigits(c) || !d.empty())
                throw std::invalid_argument(line);
            const int tone = std::stoi(c);
            // The flag word uses T, D, L and R, with "-" for no flags.
            if (tone > 38 || b.find_first_not_of("TDLR-") != std::string::npos)
                throw std::invalid_argument(line);
            auto fill = [&](auto& ch) {
                ch.frequency = megahertz(a);
                trunkFlag(ch) = b.find('T') != std::string::npos;
                ch.delay = b.find('D') != std::string::npos;
                ch.lockout = b.find('L') != std::string::npos;
                ch.line = b.find('R') != std::string::npos;
                ch.tone = tone;
            };
            // Both models' arrays are filled alike, so the file serves whichever model runs.
            fill(loaded.bc895.channels[size_t(n - 1)]);
            fill(loaded.bc245.channels[size_t(n - 1)]);
        } catch (const std::exception&) {
            // Only the first bad line is reported.
            if (error)
                *error = line;
            return false;
        }
    }
    state = loaded;
    return true;
}

bool loadMemoryFile(ScannerState& state, const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    // The whole file is read into memory and handed to `loadMemory`.
    text << in.rdbuf();
    return loadMemory(state, text.str(), error);
}

} // namespace sim
