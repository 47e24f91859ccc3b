// A FIFO where the program expects a file, for the tests that check nothing
// waits on one. Should the code under test block on it after all, a watchdog
// opens the FIFO from the other side after a few seconds and lets go at once,
// so that the blocked open returns (and its read ends, its write fails) and
// the test fails on its checks instead of hanging.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testing {

class Fifo {
public:
    explicit Fifo(const QString& path) : path_(QFile::encodeName(path))
    {
        std::signal(SIGPIPE, SIG_IGN);   // a write into the let-go FIFO fails instead
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        watchdog_ = std::thread([this] {
            for (int waited = 0; !done_; waited += 50) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (waited >= 5000) {
                    const int fd = ::open(path_.constData(), O_RDWR | O_NONBLOCK);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
        });
    }
    ~Fifo()
    {
        done_ = true;
        watchdog_.join();
        ::unlink(path_.constData());
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::thread watchdog_;
};

} // namespace testing
