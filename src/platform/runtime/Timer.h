#pragma once

#include "platform/base/Delegate.h"
#include "platform/runtime/PerRun.h"

namespace runtime {

/// Calls back by the clock, at most once a frame. Unlike a delayed call it never pauses with the
/// game. While it runs it keeps itself and the callback's owner alive.
class Timer final : public virtual Object {
public:
    /// Stopped. A `repeatCount` of 0 repeats for ever.
    Timer(double milliseconds, Callback callback, int repeatCount = 0);

    /// A timer that has been started and fires once.
    static Ref<Timer> after(double milliseconds, Callback callback);

    /// Begins a whole interval and a new count. Does nothing while running.
    void start();
    void stop();
    bool running() const { return _running; }
    void setDelay(double milliseconds) { _delay = milliseconds; }

    /// Fires the timers that are due. The frame loop calls this.
    static void fireDue();
    static std::size_t runningCount();

private:
    struct Schedule;
    static PerRun<Schedule> _schedule;

    Callback _callback;
    Ref<const Object> _kept;
    double _delay;
    double _due = 0;
    int _repeatCount;
    int _fired = 0;
    bool _running = false;
};

}  // namespace runtime
