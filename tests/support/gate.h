#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace vormeli::test {

// Keeps threads waiting until the test lets them go. It starts closed.
class Gate {
public:
    void Open() { Set(true); }
    void Close() { Set(false); }

    // False when `abort` came first.
    bool Wait(std::stop_token abort) {
        std::unique_lock lock(mutex_);
        return changed_.wait(lock, abort, [this] { return open_; });
    }

private:
    void Set(bool open) {
        const std::scoped_lock lock(mutex_);
        open_ = open;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool open_ = false;
};

}  // namespace vormeli::test
