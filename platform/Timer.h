#pragma once

// Over Qt: the 15 ms floor of the classic timer; ticks that never overlap.

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// A window timer: ticks on the UI thread while enabled, never overlapping.
class Timer : public QObject {
    Q_OBJECT
  public:
    // Shorter requests tick at this interval, the classic desktop timer resolution.
    static constexpr int MinimumInterval = 15;

    explicit Timer(QObject* parent = nullptr, int interval = 1000);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

  private:
    void Apply();

    QTimer timer_;
    bool enabled_ = false;
    int interval_;
};

} // namespace platform
