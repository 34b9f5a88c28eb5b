#pragma once

#include <chrono>
#include <stop_token>

namespace vormeli {

// How long a speech library may take: a fixed part, and so many times the length of the speech. It is there
// for a library that never completes, so it lies far beyond what a loaded machine needs.
struct SpeechPatience {
    std::chrono::milliseconds fixed = std::chrono::seconds(90);
    int timesSpeechLength = 20;
};

// Bounds a polling loop. It counts polls and not the clock, so a suspended program loses nothing.
class PollBudget {
public:
    PollBudget(const SpeechPatience& patience, std::chrono::milliseconds speechLength,
               std::chrono::milliseconds interval);

    // Whether another poll may follow. After one that brought nothing it waits for the rest of the interval,
    // so that a library which answers at once is not spun on.
    bool Next(bool broughtSomething, std::stop_token abort);

private:
    std::chrono::milliseconds left_;
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point pollStart_ = std::chrono::steady_clock::now();
};

}  // namespace vormeli
