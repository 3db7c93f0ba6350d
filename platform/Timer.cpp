/*
 * Wraps a precise QTimer whose ticks reach OnTimer only while enabled. SetEnabled and SetInterval
 * both go through Apply, which restarts or stops the QTimer.
 */
#include "platform/Timer.h"

#include "platform/Handler.h"

#include <algorithm>

namespace platform {

Timer::Timer(QObject* parent, int interval) : QObject(parent), interval_(interval) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_)
            Invoke(OnTimer);
    });
}

void Timer::SetEnabled(bool enabled) {
    // Starting a running timer does not restart its period.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Apply();
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Apply();
}

// A zero or negative interval stops the timer instead of ticking at the floor; for example, 5 ms
// runs at 15 ms.
void Timer::Apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(std::max(interval_, MinimumInterval));
    else
        timer_.stop();
}

} // namespace platform
