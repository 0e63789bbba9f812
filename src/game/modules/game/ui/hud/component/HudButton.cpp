/*
 * Draws a tappable picture with an optional count, arrow and flash. A tap runs through onTapped(),
 * which informs the onTap listeners and then starts a bounce of the content container. While the
 * bounce lasts, _rest holds the position and touchability to return to, and setEnabled() writes to
 * it instead of to the button. Delayed calls and tweens refer to the button, so dispose() stops
 * them before it takes the parts down.
 */
#include "game/modules/game/ui/hud/component/HudButton.h"

#include "framework/utils/Rnd.h"
#include "game/sound/Sound.h"
#include "game/view/ui/ButtonFlash.h"
#include "game/view/ui/Widgets.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/tween/Tween.h"

namespace game {

HudButton::HudButton(std::string_view copyAsset, std::string_view, const std::string& group)
    : _image(make<ostrelui3d::Image>(ui::texture(copyAsset), 0, group)),
      _flash(make<ButtonFlash>(this)),
      _gesture(make<ostrelui3d::TapGesture>(this)) {
    _widthSizeMode = _heightSizeMode = ostrelui3d::SizeMode::ABSOLUTE;
    Element::addChild(_image);
    takeImageSize();
    _gesture->onGesture.add({this, &HudButton::onTapped});
}

void HudButton::dispose() {
    // Disposing the gesture and the signal may drop the last other reference while this method
    // still runs.
    const Ref<HudButton> self = this;
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(_contentContainer);
    hideMarker();
    _gesture->dispose();
    _flash->dispose();
    onTap.dispose();
    Element::dispose();
}

void HudButton::setScaleX(double scale) {
    _image->setScaleX(scale);
    takeImageSize();
}

void HudButton::setScaleY(double scale) {
    _image->setScaleY(scale);
    takeImageSize();
}

// Must follow each change of the picture's scale, as the element's own size is absolute and does
// not follow by itself.
void HudButton::takeImageSize() {
    _width = toInt(_image->width());
    _height = toInt(_image->height());
    invalidate();
}

void HudButton::addCounter() {
    if (_counter) return;
    _counter = make<ui::Text>(make<CounterTextStyle>());
    _counter->setText(std::to_string(_count));
    ui::placeAt(*_counter, 0.21, 0.6);
    addChild(_counter);
}

void HudButton::setCount(int count) {
    // A count of -2 is stored and shown as 0, and disables the button unless the count is ignored.
    _count = std::max(count, 0);
    if (_counter) _counter->setText(std::to_string(_count));
    if (!_ignoreCount) setEnabled(_count > 0);
}

void HudButton::setEnabled(bool enabled) {
    // Only a button with a counter is held back at 0; one without a counter can always be enabled.
    if (enabled && _counter && !_ignoreCount && _count == 0) return;
    _gesture->setEnabled(enabled);
    Element::setEnabled(enabled);
    if (!_rest) return;
    _rest->touchable = enabled;
    // A bounce is running: the new state waits in _rest for endBounce(), and the button stays
    // untouchable until then.
    setTouchable(false);
}

void HudButton::reset() {
    _image->setColor(ui::WHITE);
    setEnabled(true);
}

void HudButton::addMarker() {
    if (_arrow) return;
    _arrow = make<ostrelui3d::Image>(ui::texture("arrow_icon"));
    _arrow->setAlpha(0.8);
    _arrow->setBlendMode(display::BlendMode::Add);
    _arrow->setTouchable(false);
}

void HudButton::showMarker() {
    if (!_arrow || _disposed) return;
    // Ends a swing in progress, so that the new one starts from the position set below and cannot
    // drift.
    hideMarker();
    // Left of the button and centred on its height: an arrow 40 high beside a button 100 high gets
    // y = 30.
    _arrow->setPosition(-_arrow->width(), (height() - _arrow->height()) / 2);
    addChild(_arrow);
    tween::to(*_arrow, framework::Rnd::real(0.3, 0.4))
        .by(display::X, -0.028 * ostrelui3d::Ostrel2DUI::stageWidth())
        .ease(Ease::sineInOut)
        .repeat(tween::FOREVER)
        .yoyo();
}

void HudButton::hideMarker() {
    if (!_arrow) return;
    tween::killTweensOf(_arrow);
    removeChild(_arrow);
}

void HudButton::showFlash(double delay) {
    if (!_disposed) _flash->show(false, delay);
}

void HudButton::startFlashing(double delay, double interval) {
    // flashAgain() schedules itself anew each time, so a chain left running would flash alongside
    // the new one.
    stopFlashing();
    _flashInterval = interval;
    if (delay <= 0) return flashAgain();
    if (!_disposed) tween::delayedCall(delay, {this, &HudButton::flashAgain});
}

void HudButton::flashAgain() {
    if (_disposed) return;
    showFlash();
    tween::delayedCall(_flashInterval, {this, &HudButton::flashAgain});
}

void HudButton::stopFlashing() {
    tween::killDelayedCallsTo({this, &HudButton::flashAgain});
}

void HudButton::playClickEffect() {
    constexpr double swell = 1.2;
    if (_disposed) return;
    Sprite& content = *_contentContainer;
    // A second call during a bounce keeps the first _rest. Reading the position again would take a
    // swollen, moving one for the resting place.
    if (!_rest) _rest = Rest{{content.x(), content.y()}, touchable()};
    setTouchable(false);

    const Point rest = _rest->position;
    // Shifts by half the growth, so that it swells around its centre: a width of 100 grows by 20
    // and moves 10 to the left.
    const Point swollen = rest - Point{width(), height()} * (swell - 1) / 2.0;
    content.setScale(swell);
    content.setPosition(swollen.x, swollen.y);
    tween::killTweensOf(&content);
    tween::to(content, 0.5)
        .set(display::SCALE_X, 1)
        .set(display::SCALE_Y, 1)
        .set(display::X, rest.x)
        .set(display::Y, rest.y)
        .ease(Ease::bounceOut)
        .then(this, &HudButton::endBounce);
}

void HudButton::endBounce() {
    setTouchable(_rest->touchable);
    _rest.reset();
}

void HudButton::onTapped() {
    hideMarker();
    // A listener may dispose the button here, in which case playClickEffect() returns at once.
    onTap.trigger(this);
    Sound::play(Sound::MENU_NAVIGATION);
    playClickEffect();
}

}  // namespace game
