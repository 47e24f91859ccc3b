// What the simulated BC895XLT holds beyond the state both models share.
#pragma once

#include <array>
#include <string>

namespace sim {

// One memory channel. Frequencies are in units of 100 Hz (146.52 MHz = 1465200).
struct Bc895Channel {
    long frequency = 0;
    bool trunk = false;
    bool delay = false;
    bool lockout = false;
    bool line = false;      // the flag set by "ARN"/"ARF"
    int tone = 0;           // CTCSS tone code 0..38
};

struct Bc895State {
    Bc895State()
    {
        // A few programmed channels, so the scanner has something to show.
        channels[0] = {1465200, false, false, false, false, 0};
        channels[1] = {1544300, false, true, false, false, 0};
        channels[2] = {1551600, false, false, false, false, 12};
        channels[30] = {4625625, false, false, false, false, 0};
        channels[60] = {8515125, true, false, false, false, 0};
        for (int b = 0; b < 10; ++b)
            priorityChannels[b] = 30 * b + 1;
    }

    std::array<Bc895Channel, 300> channels;
    int channel = 1;                 // the channel on display, 1..300
    long searchFrequency = 1465200;  // where the search stands
    long searchStep = 125;           // 12.5 kHz
    long lowerLimit = 1080000;       // search limits: 108 to 174 MHz
    long upperLimit = 1740000;
    bool squelchOpen = false;        // a signal is received
    int signal = 13;                 // the level "SG" reports (13 to 15: no bar)
    bool mute = false;
    bool ctcss = false;              // CTCSS decoding on
    bool priority = false;           // priority watch on
    std::string banks = "ABCDEFGHIJ";  // the banks scanned
    std::array<int, 10> priorityChannels {};
    std::string entry;               // digits (and point) keyed so far

    // Trunking: the bank the TRUNK key works on (keyed with a bank key while
    // trunking) and the talkgroup ID scan lists that are on. A bank can be
    // scanned trunked only when it holds a channel marked trunked.
    char trunkBank = 'C';   // the bank of the trunked channel 61, on which the scanner stands
    // Trunked talkgroup IDs, by bank, list (A to J) and slot (0 for slot 1 ...
    // 9 for slot 10): six digits ("001234") or a text with "-"; "" is empty.
    std::array<std::array<std::array<std::string, 10>, 10>, 10> talkgroups {};
    int idList = -1;                 // the slot "IC Ld" chose for keying an ID; -1: none
    int idSlot = -1;
    std::string idEntry;             // what was keyed into that slot so far
};

} // namespace sim
