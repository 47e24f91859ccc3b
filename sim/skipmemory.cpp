// The skip memory and lockout list commands of both models.
//
//   BC895XLT  "SS"           the whole skip memory: "SS" + 8 digits a line, then "END"
//             "IL"           the whole lockout list: "IL" + ID a line, then "END"
//   BC245XLT  "SSnn"         slot nn (01-50): "SS" + 8 digits, "SS00000000" past the last
//             "ILnnn"        slot nnn (001-100): "IL " + ID, "IL ------" past the last
//   both      "SSdddddddd"   store a frequency (100 Hz units)
//             "ILR id"       lock the ID out; "ILD id" releases it
//             "KEY06H"       the held L/O key empties the skip memory in the search
//                            modes and the lockout list in the trunk modes
#include "state.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace sim {
namespace {

constexpr size_t kSkipSlots = 50;
constexpr size_t kIdSlots = 100;

bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string digits(long value, int width)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*ld", width, value);
    return buf;
}

bool searchMode(Model model, const std::string& mode)
{
    static const char* const bc895[] = {"MD02", "MD03", "MD04", "MD05", "MD06", "MD12", "MD16"};
    static const char* const bc245[] = {"MD02", "MD03", "MD04", "MD05"};
    auto in = [&](const auto& list) { return std::any_of(std::begin(list), std::end(list), [&](const char* m) { return mode == m; }); };
    return model == Model::BC895 ? in(bc895) : in(bc245);
}

bool trunkIdMode(Model model, const std::string& mode)
{
    if (model == Model::BC895)
        return mode == "MD07" || mode == "MD08" || mode == "MD09" || mode == "MD10" || mode == "MD11";
    return mode.size() == 4 && mode.compare(0, 2, "MD") == 0 && mode >= "MD06" && mode <= "MD20";
}

std::string dump(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r";
    return out + "END";
}

} // namespace

std::optional<std::string> skipMemoryReply(ScannerState& state, const std::string& c)
{
    SkipMemory& m = state.skip;
    const bool bc895 = state.model == Model::BC895;

    if (c == "KEY06H") {
        if (searchMode(state.model, state.mode))
            m.frequencies.clear();
        else if (trunkIdMode(state.model, state.mode))
            m.ids.clear();
        return std::nullopt;   // the model's own key handling answers it
    }
    if (c.rfind("SS", 0) == 0) {
        const std::string rest = c.substr(2);
        if (rest.size() == 8 && allDigits(rest)) {
            const long f = std::stol(rest);
            if (f > 0 && std::find(m.frequencies.begin(), m.frequencies.end(), f) == m.frequencies.end()) {
                if (m.frequencies.size() >= kSkipSlots)
                    return "ERR";
                m.frequencies.push_back(f);
            }
            return "OK";
        }
        if (bc895 && rest.empty()) {
            std::vector<std::string> lines;
            for (long f : m.frequencies)
                lines.push_back("SS" + digits(f, 8));
            return dump(lines);
        }
        if (!bc895 && rest.size() == 2 && allDigits(rest)) {
            const size_t slot = std::stoul(rest);
            if (slot < 1 || slot > kSkipSlots)
                return "ERR";
            return "SS" + digits(slot <= m.frequencies.size() ? m.frequencies[slot - 1] : 0, 8);
        }
        return "ERR";
    }
    if (c.rfind("ILR ", 0) == 0 || c.rfind("ILD ", 0) == 0) {
        const std::string id = c.substr(4);
        if (id.empty() || id.find(' ') != std::string::npos)
            return "ERR";
        const auto it = std::find(m.ids.begin(), m.ids.end(), id);
        if (c[2] == 'D') {
            if (it != m.ids.end())
                m.ids.erase(it);
        } else if (it == m.ids.end()) {
            if (m.ids.size() >= kIdSlots)
                return "ERR";
            m.ids.push_back(id);
        }
        return "OK";
    }
    if (c.rfind("IL", 0) == 0) {
        const std::string rest = c.substr(2);
        if (bc895 && rest.empty()) {
            std::vector<std::string> lines;
            for (const std::string& id : m.ids)
                lines.push_back("IL" + id);
            return dump(lines);
        }
        if (!bc895 && rest.size() == 3 && allDigits(rest)) {
            const size_t slot = std::stoul(rest);
            if (slot < 1 || slot > kIdSlots)
                return "ERR";
            return slot <= m.ids.size() ? "IL " + m.ids[slot - 1] : std::string("IL ------");
        }
        return "ERR";
    }
    return std::nullopt;
}

} // namespace sim
