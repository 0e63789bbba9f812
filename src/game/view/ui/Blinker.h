#pragma once

#include "framework/utils/IRunnable.h"

namespace display {
class DisplayObject;
}

namespace game {

/// Shows and hides something in turn. It stands still while the game is paused.
class Blinker final : public framework::IRunnable {
public:
    explicit Blinker(display::DisplayObject* component);
    void dispose();

    /// The interval is in milliseconds. A blinker that is running keeps its own.
    void start(int interval = 100);
    /// Leaves the object shown or hidden, unless it was not blinking.
    void stop(bool visible = true);
    void run(double dt) override;

private:
    Weak<display::DisplayObject> _component;
    int _interval = 0;
    int _nextToggle = 0;
    bool _started = false;
};

}  // namespace game
