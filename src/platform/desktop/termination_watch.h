#pragma once

#include <QSocketNotifier>

#include <functional>

namespace vormeli {

// The first request to end the process (a logout, a closed terminal, Ctrl+C) calls `onRequest` on the GUI
// thread. From now on no such request cuts the process off, not even while it is closing its files.
class TerminationWatch {
public:
    explicit TerminationWatch(std::function<void()> onRequest);

private:
    QSocketNotifier requested_{QSocketNotifier::Read};
};

}  // namespace vormeli
