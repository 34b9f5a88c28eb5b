#pragma once

#include <chrono>
#include <stop_token>

namespace vormeli {

// The speed of the program's deliberate waits and timers. Tests shorten them; network time-outs are not
// paced.
class Pace {
public:
    explicit Pace(double factor = 1.0) : factor_(factor) {}

    // A duration above zero stays above zero.
    std::chrono::milliseconds Scaled(std::chrono::milliseconds duration) const;
    // On the GUI thread events keep flowing; on a worker it is a sleep. False when `abort` cut it short.
    bool Wait(std::chrono::milliseconds duration, std::stop_token abort = {}) const;

private:
    double factor_;
};

// Unit 0: milliseconds; 1: seconds; 2: minutes; 3: hours; any other: that many milliseconds.
bool WaitWithEvents(int amount, int unit = 0, const Pace& pace = Pace());

}  // namespace vormeli
