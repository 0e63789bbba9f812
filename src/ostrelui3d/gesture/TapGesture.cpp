#include "ostrelui3d/gesture/TapGesture.h"

#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Stage.h"

namespace ostrelui3d {

namespace {

/// A touch goes on after another finger has opened a panel above it or dropped the curtain, and it
/// is also ended when the window loses the focus. Neither makes a tap.
bool stillTakesTaps(const display::DisplayObject* object) {
    while (object && object->touchable())
        object = object->displayParent();
    return !object && runtime::stage().isActive();
}

}  // namespace

TapGesture::TapGesture(display::DisplayObject* target)
    : TranslateGesture(target), _tolerance(Ostrel2DUI::getPixelSizeFromUnits(0.5)) {}

void TapGesture::dispose() {
    const Ref<TapGesture> self = this;
    cancelTimer();
    TranslateGesture::dispose();
}

void TapGesture::touchBegan() {
    TranslateGesture::touchBegan();
    _longTapFired = false;
    cancelTimer();
    if (_longTapEnabled)
        _timer = runtime::Timer::after(_longTapDuration, {this, &TapGesture::onHeld});
}

void TapGesture::touchMoved(Point global) {
    step(global);
}

void TapGesture::touchEnded() {
    _isLongTap = false;
    cancelTimer();
}

void TapGesture::check() {
    if (!_longTapFired && _travel <= _tolerance && stillTakesTaps(target())) triggerGestureSignal();
}

void TapGesture::onHeld() {
    if (!enabled()) return;
    _isLongTap = true;
    check();
    _longTapFired = true;
}

void TapGesture::cancelTimer() {
    if (const auto timer = _timer.lock()) timer->stop();
}

}  // namespace ostrelui3d
