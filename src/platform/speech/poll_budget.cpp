#include "platform/speech/poll_budget.h"

#include "core/pace.h"

namespace vormeli {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

PollBudget::PollBudget(const SpeechPatience& patience, milliseconds speechLength, milliseconds interval)
    : left_(patience.fixed + patience.timesSpeechLength * speechLength), interval_(interval) {}

bool PollBudget::Next(bool broughtSomething, std::stop_token abort) {
    const auto rest = std::chrono::duration_cast<milliseconds>(pollStart_ + interval_ - steady_clock::now());
    if (!broughtSomething && rest.count() > 0) {
        Pace().Wait(rest, abort);
    }
    pollStart_ = steady_clock::now();
    left_ -= interval_;
    return left_.count() > 0 && !abort.stop_requested();
}

}  // namespace vormeli
