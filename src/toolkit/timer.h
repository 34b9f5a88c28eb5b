#pragma once

#include <QTimer>

#include <chrono>

#include "core/pace.h"

namespace vormeli {

// A named timer that ticks at the program's pace.
class Timer : public QTimer {
    Q_OBJECT

public:
    Timer(const QString& name, Pace pace, QObject* parent);

    // Counts from now; a period of 0 stops the timer.
    void SetPeriod(std::chrono::milliseconds period);
    // As it was set, whatever the pace; 0 while the timer is stopped.
    std::chrono::milliseconds Period() const { return isActive() ? period_ : std::chrono::milliseconds(0); }

private:
    Pace pace_;
    std::chrono::milliseconds period_{0};
};

}  // namespace vormeli
