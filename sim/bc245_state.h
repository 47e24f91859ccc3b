// What the simulated BC245XLT holds beyond the state both models share.
#pragma once

#include <array>
#include <string>

namespace sim {

// One conventional memory channel. Frequencies are in 100 Hz units
// (146.5200 MHz is 1465200); 0 is an empty channel.
struct Bc245Channel {
    int frequency = 0;
    bool trunked = false;
    bool delay = false;
    bool lockout = false;
    bool line = false;   // the flag set by "ARN"/"ARF"
    int tone = 0;   // CTCSS tone code 0..38
};

struct Bc245State {
    Bc245State();

    std::array<Bc245Channel, 300> channels;
    int channel = 1;                 // channel on display, 1..300; 0: none ("NG")
    std::array<int, 10> priorityChannel {};   // per bank, 0: none

    int searchFrequency = 1465200;   // frequency the search stands on
    int searchStep = 50;             // 5 kHz
    bool signal = false;             // squelch open
    int lowerLimit = 1440000;
    int upperLimit = 1480000;

    std::string banks = "ABCDEFGHIJ";   // active conventional banks
    std::string lists = "A";            // active talkgroup ID scan lists

    // On/off settings.
    bool frequencyId = false;   // FI
    bool statusBit = false;     // BT
    bool attenuator = false;    // AT
    bool autoLight = false;     // AL
    bool edacsDecimal = false;  // AF
    bool mute = false;          // MU
    bool toneDetect = false;    // TD
    bool priority = false;      // PR
    bool backlight = false;     // LT

    std::string keyed;          // digits and separator keyed since the last command key
};

inline Bc245State::Bc245State()
{
    // A few channels programmed, so that a scan shows something.
    const int programmed[][2] = {{1, 1465200}, {2, 1554750}, {3, 4601250}, {12, 1621625}, {31, 8515125}};
    for (const auto& p : programmed)
        channels[size_t(p[0] - 1)].frequency = p[1];
    channels[2].trunked = true;
}

} // namespace sim
