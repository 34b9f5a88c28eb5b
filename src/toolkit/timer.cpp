#include "toolkit/timer.h"

namespace vormeli {

Timer::Timer(const QString& name, Pace pace, QObject* parent) : QTimer(parent), pace_(pace) {
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
}

void Timer::SetPeriod(std::chrono::milliseconds period) {
    period_ = period;
    if (period.count() > 0) {
        start(pace_.Scaled(period));
    } else {
        stop();
    }
}

}  // namespace vormeli
