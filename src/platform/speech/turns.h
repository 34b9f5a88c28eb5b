#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <stop_token>

namespace vormeli {

// Lets threads use a speech library one at a time, in the order in which they came.
class Turns {
public:
    class Turn {
    public:
        // Waits for those who came earlier.
        Turn(Turns& turns, std::stop_token abort);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        // False when the wait was aborted.
        explicit operator bool() const { return held_; }

    private:
        Turns& turns_;
        bool held_ = false;
    };

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<const Turn*> queue_;
};

}  // namespace vormeli
