#pragma once
// A call that could regress into waiting for ever (a FIFO opened, a device read, a picture of
// endless scans decoded) runs while one of these lives: past its limit the test program ends at
// once with a failure that names the call, instead of holding the suite until ctest kills it.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace orvik::test {

class Watchdog {
public:
    // A minute by default: a call that answers at once does so on a slow, busy machine too.
    explicit Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(60))
        : what_(std::move(what)), thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (finished_.wait_for(lock, limit, [this] { return done_; })) return;
              std::fprintf(stderr, "Still waiting after %lld s: %s\n", static_cast<long long>(limit.count()), what_.c_str());
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace orvik::test
