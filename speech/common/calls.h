#pragma once

// What the C functions of both libraries have in common.

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vormeli::speech {

enum Error { kOk, kNotStarted, kBadArgument, kUnsupported, kNoSuchSession, kEngineFailed };

// The value of one item of "name = value, name=value"; empty when there is none.
std::string ParameterValue(const char* parameters, std::string_view name);

// A caller may pass no slot for a value that it does not want.
template <typename Slot, typename Value>
void Report(Slot* slot, Value value) {
    if (slot != nullptr) {
        *slot = static_cast<Slot>(value);
    }
}

// No exception may cross a C function or end a thread; running out of memory is a failed call.
template <typename Call>
Error Attempt(Call call) {
    try {
        return call();
    } catch (const std::exception&) {
        return kEngineFailed;
    }
}

template <typename Session>
class SessionTable {
public:
    // The id stays valid until the session is removed.
    const char* Add(std::shared_ptr<Session> session) {
        const std::scoped_lock lock(mutex_);
        return sessions_.emplace(std::to_string(++lastId_), std::move(session)).first->first.c_str();
    }

    // Calls `use` with the session, while other sessions stay free to be used.
    template <typename Use>
    Error With(const char* id, Use use) {
        return Attempt([&] {
            std::unique_lock lock(mutex_);
            const auto entry = sessions_.find(id != nullptr ? id : "");
            if (entry == sessions_.end()) {
                return kNoSuchSession;
            }
            const std::shared_ptr<Session> session = entry->second;
            lock.unlock();
            return use(*session);
        });
    }

    Error Remove(const char* id) {
        const std::scoped_lock lock(mutex_);
        return id != nullptr && sessions_.erase(id) != 0 ? kOk : kNoSuchSession;
    }

private:
    std::mutex mutex_;
    unsigned long long lastId_ = 0;
    std::map<std::string, std::shared_ptr<Session>> sessions_;
};

}  // namespace vormeli::speech
