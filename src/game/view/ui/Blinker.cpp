/*
 * Toggles an object's visibility from the run list, at most once per interval, from `start` until
 * `stop` or until the object is gone.
 */
#include "game/view/ui/Blinker.h"

#include "framework/utils/Thread.h"
#include "game/Globals.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/System.h"

namespace game {

Blinker::Blinker(display::DisplayObject* component) : _component(component) {}

void Blinker::dispose() {
    _component.reset();
    stop();
}

void Blinker::start(int interval) {
    if (!_component || std::exchange(_started, true)) return;
    _interval = interval;
    // Zero lets the first run toggle without waiting for an interval.
    _nextToggle = 0;
    Globals::thread()->addToRunList(this);
}

void Blinker::stop(bool visible) {
    if (!std::exchange(_started, false)) return;
    if (_component) _component->setVisible(visible);
    Globals::thread()->removeFromRunList(this);
}

void Blinker::run(double) {
    // With the object gone, this only takes the blinker off the run list.
    if (!_component) return stop();
    if (runtime::now() <= _nextToggle) return;
    _nextToggle = runtime::now() + _interval;
    _component->setVisible(!_component->visible());
}

}  // namespace game
