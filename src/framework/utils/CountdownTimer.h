#pragma once

#include "framework/utils/Signal.h"

#include <optional>
#include <string>

namespace runtime {
class Timer;
}

namespace framework {

/// Counts seconds down against the runtime's clock, so late ticks never make it drift. It
/// completes at the first tick with one second or less left.
class CountdownTimer final : public virtual Object {
public:
    /// Starts at once when `time` (seconds) is above 0. `hours` chooses 01:02:05 over 2:05.
    explicit CountdownTimer(double time = 0, bool hours = false, double tickInterval = 500);

    /// Starts anew and ticks once, so the signals may fire before this returns.
    void setTime(double seconds);
    /// The end, in milliseconds on the runtime's clock.
    double time() const { return _endTime; }

    void pause();
    /// Moves the end later by the length of the pause.
    void resume();
    /// Ends the countdown without completing it.
    void stop();
    void dispose();

    bool isActive() const { return _isActive; }

    /// Milliseconds added to the end at every tick; negative values hurry the countdown.
    double timeMod() const { return _timeMod; }
    void setTimeMod(double milliseconds) { _timeMod = milliseconds; }

    /// Seconds left at the last tick.
    double currentTime() const { return _restTime; }
    double restTime() const { return _restTime; }
    std::string timeString() const;
    /// What is left at this very moment. During a pause it keeps running down.
    std::string currentTimeString() const;

    Signal<> onTimer;
    Signal<> onComplete;

private:
    void tick();
    double secondsLeft() const;
    std::string format(double seconds) const;

    Ref<runtime::Timer> _ticker;
    std::optional<double> _pausedAt;
    double _endTime = 0;
    double _timeMod = 0;
    double _restTime = 0;
    bool _hours;
    bool _isActive = false;
};

}  // namespace framework
