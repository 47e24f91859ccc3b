// Acts inside a running loop the way a user would: `action` runs once, at the
// first yield to window events after the scanner has received `command`
// `count` times (a user closing the window, the model swapping ...).
#pragma once

#include "scanner_sim.h"

#include <QTimer>
#include <algorithm>
#include <functional>

namespace testing {

class LoopTrigger {
public:
    LoopTrigger(const sim::ScannerSim& scanner, std::string command, long count, std::function<void()> action)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, &scanner, command, count, action] {
            const std::vector<std::string> sent = scanner.commands();
            if (std::count(sent.begin(), sent.end(), command) < count)
                return;
            timer_.stop();
            commandsBefore = sent.size();
            fired = true;
            action();
        });
        timer_.start();
    }

    bool fired = false;
    size_t commandsBefore = 0;   // what the scanner had received when it fired

private:
    QTimer timer_;
};

} // namespace testing
