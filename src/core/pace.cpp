/*
 * Scales waiting times by a factor and waits in the way that suits the calling thread.
 */
#include "core/pace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace vormeli {

using std::chrono::milliseconds;

milliseconds Pace::Scaled(milliseconds duration) const {
    // Rounding up gives 1 ms for 1 ms at a factor of 0.01; negative durations count as zero.
    return milliseconds(
        std::llround(std::ceil(double(std::max(duration, milliseconds(0)).count()) * factor_)));
}

bool Pace::Wait(milliseconds duration, std::stop_token abort) const {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is always false, so a spurious wake-up goes back to waiting; only the time
        // or `abort` ends it.
        std::condition_variable_any().wait_for(lock, abort, Scaled(duration), [] { return false; });
        return !abort.stop_requested();
    }
    QEventLoop loop;
    bool timeIsUp = false;
    QTimer::singleShot(Scaled(duration), Qt::PreciseTimer, &loop, [&] {
        timeIsUp = true;
        loop.quit();
    });
    // The callback may run on another thread, or right here before `exec` when a stop was already
    // requested. A queued quit works in both cases; a direct one before `exec` would be lost.
    const std::stop_callback onAbort(abort,
                                     [&] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
    loop.exec();
    return timeIsUp && !abort.stop_requested();
}

bool WaitWithEvents(int amount, int unit, const Pace& pace) {
    constexpr std::array kUnits{1, 1000, 60'000, 3'600'000};
    // Widening first avoids overflow: 1000 hours are 3,600,000,000 ms, too many for an int.
    return pace.Wait(
        milliseconds(qint64(amount) * (unit >= 0 && unit < int(kUnits.size()) ? kUnits[unit] : unit)));
}

}  // namespace vormeli
