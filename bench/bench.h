// The benchmark programs' shared parts: each area adds a function that
// prints its figures, registered with KELMORA_BENCH.
#pragma once

#include "scanner_sim.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ConsoleWindow;

namespace bench {

struct Entry {
    const char* name;
    std::function<void()> run;
};
bool add(const char* name, std::function<void()> run);

// A simulated scanner on COM 1; null (and said) when no pseudo-terminal can be had.
std::unique_ptr<sim::ScannerSim> startSim(sim::Model model);
// The same, paced at `baud`.
std::unique_ptr<sim::ScannerSim> startPacedSim(sim::Model model, int baud);
// The console of `model` on `scanner`, as a transfer finds it: message
// boxes answered at once, its polling stopped, then the line paced at `baud`.
ConsoleWindow* openPaced(sim::ScannerSim& scanner, sim::Model model, int baud);
// CPU time of the calling thread, in seconds (the simulator runs on its own thread).
double threadCpuSeconds();
// Wall time in seconds since an arbitrary origin.
double now();
// Wire time of characters at a baud rate, 10 bits a character.
double wireSeconds(int characters, int baud);
void print(const QString& line);
// The characters on the wire of the exchanges a simulated scanner received,
// replayed from its state `start`: each command with its carriage return
// out, its reply (and a line that follows it unasked) with its carriage
// return back.
int wireCharacters(sim::ScannerState start, const std::vector<std::string>& sent);
// How long `count` runs of a `unit` took against their wire time, and the
// program's share of a processor meanwhile.
void printTiming(const QString& unit, int count, double seconds, double wire, double cpu);

// What one run cost: its duration, the processor time of the program's
// thread, the characters the line actually carried both ways, and the
// commands the scanner received.
struct Cost {
    double seconds = 0;
    double cpu = 0;
    uint64_t characters = 0;
    size_t commands = 0;
};
Cost measure(sim::ScannerSim& scanner, const std::function<void()>& run);
// "<what>: <count> <unit>s, ... ratio ... (target <= ratioTarget); program CPU
// ... % of a core (target < cpuTarget %)": the run against the wire time of
// its characters at `baud`.
void printCost(const QString& what, int count, const QString& unit, const Cost& cost, int baud, double ratioTarget,
               double cpuTarget);
// The same figure of earlier builds, when it was measured: printCost prints
// it by itself under its own line.
void printEarlier(const QString& what);

} // namespace bench

#define KELMORA_BENCH_CAT2(a, b) a##b
#define KELMORA_BENCH_CAT(a, b) KELMORA_BENCH_CAT2(a, b)
#define KELMORA_BENCH(name, fn) static const bool KELMORA_BENCH_CAT(registered_, __LINE__) = bench::add(name, fn)
