// A thread a test runs beside it for as long as one scope lasts: `step` runs
// over and over until stop() or the end of the scope, on every way out of the
// test, a failed check included, and the thread is always joined there, so
// that a failure reports as a failed check and never ends the program.
// Each step must come back soon on its own (no wait without a bound in it).
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace testing {

class RepeatingThread {
public:
    explicit RepeatingThread(std::function<void()> step)
        : step_(std::move(step)), thread_([this] {
              while (!stop_)
                  step_();
          })
    {
    }
    ~RepeatingThread() { stop(); }
    RepeatingThread(const RepeatingThread&) = delete;
    RepeatingThread& operator=(const RepeatingThread&) = delete;

    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::function<void()> step_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testing
