/*
 * Keeps started timers in a list that lasts for the run and fires the due ones once a frame, by
 * the frame's clock. stop() only marks a timer; the sweep at the end of fireDue() takes it off the
 * list.
 */
#include "platform/runtime/Timer.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <algorithm>
#include <vector>

namespace runtime {

// A running timer and its owner often hold each other; the end of the run must part them.
struct Timer::Schedule {
    ~Schedule() {
        for (const Ref<Timer>& timer : timers)
            timer->stop();
    }
    std::vector<Ref<Timer>> timers;
};

PerRun<Timer::Schedule> Timer::_schedule;

namespace {

// Sums of frame times fall a hair short of round numbers.
constexpr double TOLERANCE = 1e-6;

}  // namespace

Timer::Timer(double milliseconds, Callback callback, int repeatCount)
    : _callback(std::move(callback)), _delay(milliseconds), _repeatCount(repeatCount) {}

Ref<Timer> Timer::after(double milliseconds, Callback callback) {
    const auto timer = make<Timer>(milliseconds, std::move(callback), 1);
    timer->start();
    return timer;
}

void Timer::start() {
    if (_running) return;
    _running = true;
    _fired = 0;
    _due = preciseNow() + _delay;
    _kept = _callback.owner();
    auto& timers = _schedule->timers;
    // A timer stopped and started again before the sweep is still listed; a second entry could
    // fire it twice.
    if (std::ranges::find(timers, this, &Ref<Timer>::get) == timers.end())
        timers.emplace_back(this);
}

void Timer::stop() {
    _running = false;
    _kept.reset();
}

void Timer::fireDue() {
    auto& timers = _schedule->timers;
    // Callbacks may add timers, which can move the list's storage, hence the index. The count is
    // taken beforehand, so new timers wait for the next frame.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = *timers[i];
        if (!timer._running || timer._due > preciseNow() + TOLERANCE) continue;

        // With a delay of 100 due at 100, firing at 105 sets 200 and keeps the rhythm; firing at
        // 250 sets 350, and missed intervals are dropped.
        timer._due += timer._delay;
        if (timer._due <= preciseNow()) timer._due = preciseNow() + timer._delay;
        // The last firing stops the timer, which lets go of the owner before the callback has run.
        const Ref<const Object> owner = timer._kept;
        if (++timer._fired == timer._repeatCount) timer.stop();
        guarded(timer._callback);
    }
    std::erase_if(timers, [](const Ref<Timer>& timer) { return !timer->_running; });
}

std::size_t Timer::runningCount() {
    return std::ranges::count_if(_schedule->timers, &Timer::running);
}

}  // namespace runtime
