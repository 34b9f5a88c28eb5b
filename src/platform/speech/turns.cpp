#include "platform/speech/turns.h"

namespace vormeli {

Turns::Turn::Turn(Turns& turns, std::stop_token abort) : turns_(turns) {
    std::unique_lock lock(turns_.mutex_);
    turns_.queue_.push_back(this);
    turns_.changed_.wait(lock, abort, [this] { return turns_.queue_.front() == this; });
    held_ = !abort.stop_requested();
}

Turns::Turn::~Turn() {
    const std::scoped_lock lock(turns_.mutex_);
    turns_.queue_.remove(this);
    turns_.changed_.notify_all();
}

}  // namespace vormeli
