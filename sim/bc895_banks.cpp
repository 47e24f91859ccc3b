// The BC895XLT's trunked bank selection, as the console's multiscan and
// transfers drive it: TRUNK ("KEY13") enters trunking (holding) or leaves it
// for the conventional channels, a bank key ("KEY21 x") while trunking picks
// the trunked bank, SCAN ("KEY00") while trunking scans it ("MD09"). "IS"
// answers the ID scan lists that are on, or "NG" when the trunked bank holds
// no trunked channel and so cannot be scanned; "IS " and letters sets them.
#include "state.h"

#include <algorithm>

namespace sim {
namespace {

bool trunking(const std::string& mode)
{
    return mode == "MD07" || mode == "MD08" || mode == "MD09" || mode == "MD10" || mode == "MD15";
}

bool scannable(const Bc895State& s)
{
    const int first = 30 * (s.trunkBank - 'A');
    return std::any_of(s.channels.begin() + first, s.channels.begin() + first + 30,
                       [](const Bc895Channel& c) { return c.trunk; });
}

} // namespace

std::optional<std::string> bc895BankSelectReply(ScannerState& state, const std::string& c)
{
    Bc895State& s = state.bc895;
    if (c == "KEY13") {
        s.entry.clear();
        state.mode = trunking(state.mode) ? "MD01" : "MD10";
        return "OK";
    }
    if (trunking(state.mode) && c.size() == 7 && c.rfind("KEY21 ", 0) == 0 && c[6] >= 'A' && c[6] <= 'J') {
        s.trunkBank = c[6];
        return "OK";
    }
    if (trunking(state.mode) && c == "KEY00") {
        state.mode = "MD09";
        return "OK";
    }
    if (c == "IS")
        return trunking(state.mode) && !scannable(s) ? "NG" : "IS " + state.trunk.lists;
    if (c.rfind("IS ", 0) == 0) {
        std::string lists;
        for (char l = 'A'; l <= 'J'; ++l)
            if (c.find(l, 3) != std::string::npos)
                lists += l;
        if (lists.empty())
            return "ERR";
        state.trunk.lists = lists;
        return "OK";
    }
    return std::nullopt;
}

} // namespace sim
