// A simulated scanner on a pseudo-terminal. The program opens the slave side
// as its serial device; the simulator serves the master side from a thread.
// Used in-process by the tests and standalone by kelmora-sim.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "state.h"

namespace sim {

// Breaks the reply to one command: the `nth` command (1-based, counted
// from the moment the fault is set) whose text begins with `prefix`
// ("PM", "IC", "MD" ...). Once only.
struct ReplyBreak {
    enum class Kind {
        Garbage,   // line noise in place of the reply, then its carriage return
        Cut,       // the first half of the reply, no carriage return, then silence
        RunOn,     // one line far past any reply's length, then its carriage return
        Silent,    // no reply, to this command and to every one after it
        Taken,     // the scanner acts on this command, then falls silent as Silent does
    };
    std::string prefix;
    int nth = 0;               // 0: no break
    Kind kind = Kind::Garbage;
    int seen = 0;              // commands with the prefix so far (the simulator counts)
    int burst = 1;             // replies broken in a row from there, whatever their commands (line noise)
    int burstLeft = 0;         // of them still to break (the simulator counts)
};

// "garbage", "cut", "runon", "silent", "taken": the kind of a break as the control line names it.
bool parseBreakKind(const std::string& word, ReplyBreak::Kind& kind);

// What a fault does to the replies from the moment it is set.
struct Faults {
    int silentFrom = 0;          // 1-based: from this command on, no reply (0: never)
    int delayMs = 0;             // wait this long before replying
    int baud = 0;                // pace output (and the inbound wire) at 10 bits a character; 0: no pacing
    bool noCarriageReturn = false; // replies go out without their carriage return
    int splitGapMs = -1;         // >= 0: each reply in two writes, this gap between them
    std::string garbage;         // non-empty: every reply is replaced by these bytes (sent as is)
    std::string bareCrReply;     // non-empty: a bare carriage return (an empty line) is answered with this line
    int bareCrDelayMs = 0;       // that answer waits this much longer than a reply (after the reply before it)
    // > 0: the scanner talks at this rate only; a line sent while the program's
    // port runs at another rate reaches it garbled, changes nothing and gets
    // no answer (it is still recorded)
    int lineBaud = 0;
    // Non-empty: the scanner sends these bytes over and over, paced at
    // `baud` (9600 when 0), and answers nothing meanwhile: a line without
    // end ("ZZZ") or a flood of empty lines ("\r").
    std::string stream;
    ReplyBreak breakReply;       // one reply broken on purpose
};

// Characters the line carried: received from the program, sent to it.
struct Traffic {
    uint64_t received = 0;
    uint64_t sent = 0;
};

class ScannerSim {
public:
    explicit ScannerSim(Model model = Model::BC245);
    ~ScannerSim();
    ScannerSim(const ScannerSim&) = delete;
    ScannerSim& operator=(const ScannerSim&) = delete;

    // Opens the pty and starts serving. False when the pty cannot be made.
    bool start();
    // Stops serving and closes the pty.
    void stop();
    // The slave device path the program opens, e.g. /dev/pts/5.
    std::string devicePath() const;

    // --- the scanner's state -------------------------------------------
    void setModel(Model m);
    Model model() const;
    // The BC245XLT's whole reply to "SI" (default "SI BC245XLT,0123456789,105").
    void setIdentity(const std::string& reply);
    // The reply to "MD" ("MD00" ...).
    void setMode(const std::string& code);
    std::string mode() const;
    // Reads or changes any part of the scanner's state, under the lock the
    // serving thread takes.
    void update(const std::function<void(ScannerState&)>& change);
    ScannerState state() const;
    // A fixed reply for one exact command line, ahead of the model's own handling.
    void setReply(const std::string& command, const std::string& reply);
    void clearReply(const std::string& command);

    // --- faults ----------------------------------------------------------
    void setFaults(const Faults& f);
    Faults faults() const;
    void clearFaults();
    // How long sendRaw() and sendUnasked() wait, at most, for a line the
    // program does not read to take their bytes.
    static constexpr int kRawWaitMs = 5000;
    // Writes a line (plus carriage return) that nobody asked for, now; true
    // when all of it went out (see sendRaw()).
    bool sendUnasked(const std::string& line);
    // Writes raw bytes now, as they stand, after any reply being written.
    // Waits for the line to take them at most `waitMs` in all, and never past
    // stop(); 0: only what the line takes at once. Returns how many went out.
    size_t sendRaw(const std::string& bytes, int waitMs = kRawWaitMs);
    // Closes the line: the program sees a hang-up. The line stays away
    // until plugIn().
    void hangUp();
    // After a hang-up: a new line, as a device plugged in again. It gets a
    // new pseudo-terminal; the link (setLinkPath) then names it, so the
    // program finds it under the name it had.
    bool plugIn();
    // Keeps a symbolic link at `path` to the present line, made by start()
    // and plugIn(), removed with the simulator. Set before start().
    void setLinkPath(const std::string& path);

    // --- what the scanner received ---------------------------------------
    // Every command line received, without its carriage return, in order.
    // Bare carriage returns (empty lines) are not recorded, also when
    // Faults::bareCrReply answers them.
    std::vector<std::string> commands() const;
    // Every line received, in order, with bare carriage returns as empty
    // lines: what the line carried, where commands() shows what was answered.
    std::vector<std::string> lines() const;
    // The lines from the `first`th on (0-based), as lines() gives them.
    std::vector<std::string> linesFrom(size_t first) const;
    void clearCommands();
    // Every character the line carried in either direction since start().
    Traffic traffic() const;
    // Waits until at least n commands have been received; false on timeout.
    bool waitForCommands(size_t n, int timeoutMs) const;

private:
    void serve();
    void answer(const std::string& line, int64_t lineStartNs);
    void answerBareCr(int64_t lineStartNs);
    void makeLink(const std::string& target);
    // The reply to one line (without CR) and the faults in force as it is made;
    // nullopt: say nothing.
    // `lineBaud`: the rate the program's port runs at (0: unknown).
    std::optional<std::string> handle(const std::string& cmd, Faults& faults, int lineBaud);
    // The rate the program set on its end of the line; 0 when unknown.
    int programBaud();
    void writeReply(const std::string& reply, const Faults& faults, int64_t lineStartNs, size_t lineLen);
    // Paced writes: byte k goes out at t0 + (k + 1) character times. Caller holds writeMu_.
    bool writePaced(const std::string& bytes, int baud, int64_t t0Ns);
    bool writeAll(const char* data, size_t len);   // caller holds writeMu_; waits until stop() at most
    // Writes until all is out, the line breaks, stop() is called or
    // `deadlineNs` passes (< 0: none); returns how much went out. Caller holds writeMu_.
    size_t writeSome(const char* data, size_t len, int64_t deadlineNs);
    // Writes the bytes of Faults::stream that are due; returns when the next
    // one is (-1: no stream).
    int64_t streamDue(int64_t nowNs);
    bool sleepUntil(int64_t deadlineNs) const;     // false when stopping
    bool stopping() const;
    void shutdown();

    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    ScannerState state_;
    std::map<std::string, std::string> fixed_;
    Faults faults_;
    std::vector<std::string> commands_;
    std::vector<std::string> lines_;
    int received_ = 0;     // since start() or clearCommands(); drives Faults::silentFrom
    std::atomic<uint64_t> bytesIn_{0}, bytesOut_{0};
    // Faults::stream: the text being sent, the next byte of it and when it is due.
    std::string streamText_;
    size_t streamPos_ = 0;
    int64_t streamNextNs_ = 0;
    bool running_ = false;
    bool hungUp_ = false;
    std::string path_;
    std::string linkPath_;
    bool linked_ = false;

    // One writer at a time on the master, so an unasked line never lands inside a reply.
    // Also guards the fds against being closed under a writer. Timed, so that
    // a raw write from outside gives up on a reply that holds the line.
    std::timed_mutex writeMu_;
    int master_ = -1;
    int slaveKeep_ = -1;   // held open so the line stays up while the program has it closed
    int wakeRead_ = -1, wakeWrite_ = -1;
    std::thread thread_;
};

} // namespace sim
