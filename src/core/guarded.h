#pragma once

#include <mutex>
#include <utility>

namespace vormeli {

// A value that the GUI thread keeps current and workers read at the moment of use.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}

    T Get() const {
        const std::scoped_lock lock(mutex_);
        return value_;
    }

    void Set(T value) {
        const std::scoped_lock lock(mutex_);
        value_ = std::move(value);
    }

    // Calls `change` with the value while nobody else can see it.
    template <typename Change>
    auto Update(Change change) {
        const std::scoped_lock lock(mutex_);
        return change(value_);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace vormeli
