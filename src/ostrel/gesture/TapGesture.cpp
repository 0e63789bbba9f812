/*
 * Reports a tap at most once per press, with a timer for the long tap that is started at the press
 * and stopped at the release.
 */
#include "ostrel/gesture/TapGesture.h"

#include "platform/runtime/Timer.h"

namespace ostrel {

void TapGesture::removeEventListeners() {
    TranslateGesture::removeEventListeners();
    endLongTap();
}

void TapGesture::check() {
    if (!_triggered && _translateDistance <= TRANSLATE_TOLERANCE) triggerGestureSignal();
}

void TapGesture::onPress() {
    TranslateGesture::onPress();
    _triggered = false;
    endLongTap();
    if (_longTapEnabled)
        _timeout = runtime::Timer::after(_longTapDuration, {this, &TapGesture::onHeldLong});
}

void TapGesture::onRelease(Point position) {
    endLongTap();
    TranslateGesture::onRelease(position);
}

void TapGesture::onHeldLong() {
    _isLongTap = true;
    // The check must come before the flag is set, or it would report nothing. The flag is set even
    // if the press travelled too far.
    check();
    _triggered = true;
}

void TapGesture::endLongTap() {
    _isLongTap = false;
    if (const auto timeout = std::exchange(_timeout, nullptr)) timeout->stop();
}

}  // namespace ostrel
