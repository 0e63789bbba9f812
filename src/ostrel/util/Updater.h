#pragma once

#include "platform/base/Delegate.h"

#include <any>
#include <vector>

namespace ostrel {

class Element;

/// The toolkit's one per-frame hook: elements that animate, and calls that wait for the clock.
class Updater final : public virtual Object {
public:
    /// A function that takes the call's parameters, or nothing.
    using Method = Delegate<void(const std::any&)>;

    /// Ticks from now on.
    Updater();
    void dispose();

    /// The number of ticks in this run.
    static int frame();

    Element* addToUpdateList(Element* element);
    Element* removeFromUpdateList(Element* element);

    /// Replaces a call of the same method that still waits.
    void addDelayedCall(double seconds, Method method, std::any params = {});
    void removeDelayedCall(const Method& method);
    void removeAllDelayedCalls() { _delayedCalls.clear(); }

    /// The clock runs on, so what falls due meanwhile is called on the first tick after `resume`.
    void pause() { _paused = true; }
    void resume() { _paused = false; }

private:
    struct DelayedCall {
        Scheduled<void(const std::any&)> method;
        std::any params;
        int time;
        int addedInFrame;
    };

    void tick();
    void runDueCalls();

    std::vector<Ref<Element>> _updateList;
    std::vector<DelayedCall> _delayedCalls;
    bool _paused = false;
};

}  // namespace ostrel
