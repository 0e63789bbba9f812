/*
 * Keeps a countdown as an end time on the runtime's clock, which the ticker polls. An unpaused
 * tick works out the rest anew, reports it and, near the end, stops the ticker and completes.
 * Pausing leaves the ticker running but makes its ticks return early.
 */
#include "framework/utils/CountdownTimer.h"

#include "framework/utils/TimeFormat.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"

namespace framework {

CountdownTimer::CountdownTimer(double time, bool hours, double tickInterval)
    : _ticker(make<runtime::Timer>(tickInterval, Callback{this, &CountdownTimer::tick})),
      _hours(hours) {
    if (time > 0) setTime(time);
}

void CountdownTimer::setTime(double seconds) {
    _endTime = runtime::now() + seconds * 1000;
    _pausedAt.reset();
    _isActive = true;
    _ticker->stop();
    _ticker->start();
    tick();
}

void CountdownTimer::pause() {
    if (!_pausedAt) _pausedAt = runtime::now();
}

void CountdownTimer::resume() {
    if (!_pausedAt) return;
    // An end at 10000, paused at 4000 and resumed at 7000, moves to 13000, so the same 6 seconds
    // are left.
    _endTime += runtime::now() - *_pausedAt;
    _pausedAt.reset();
}

void CountdownTimer::stop() {
    _isActive = false;
    _ticker->stop();
}

void CountdownTimer::dispose() {
    onTimer.dispose();
    onComplete.dispose();
    stop();
}

std::string CountdownTimer::timeString() const {
    return format(_restTime);
}

std::string CountdownTimer::currentTimeString() const {
    return format(secondsLeft());
}

void CountdownTimer::tick() {
    if (_pausedAt) return;
    // Keeps the timer alive should a listener drop the last other reference.
    const Ref<CountdownTimer> self = this;
    _endTime += _timeMod;
    _restTime = secondsLeft();
    onTimer.trigger();
    // A listener may have stopped the countdown just now. Otherwise 1.2 seconds left goes on and
    // 0.9 completes.
    if (!_isActive || _restTime > 1) return;
    stop();  // first, so that a listener can start the countdown again
    onComplete.trigger();
}

double CountdownTimer::secondsLeft() const {
    return std::max(_endTime - runtime::now(), 0.0) / 1000;
}

std::string CountdownTimer::format(double seconds) const {
    return TimeFormat::formatTime(seconds, _hours ? TimeFormat::HOURS : TimeFormat::MINUTES);
}

}  // namespace framework
