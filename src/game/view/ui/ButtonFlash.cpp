/*
 * Lays a tinted, additive image over the middle of a reference sprite and fades it out. `show`
 * leads to `flash`, at once or after a delay, and the end of the fade leads to `hide`, which takes
 * the image off again and disposes it if `show` asked for that.
 */
#include "game/view/ui/ButtonFlash.h"

#include "game/model/AssetsProxy.h"
#include "game/view/ui/styles/Styles.h"
#include "platform/tween/Tween.h"

namespace game {

ButtonFlash::ButtonFlash(display::Sprite* reference)
    : Image(AssetsProxy::instance()->getUITexture("white")), _reference(reference) {
    setBlendMode(display::BlendMode::Add);
    setColor(Styles::HIGHLIGHT_COLOR);
    setTouchable(false);
    centerPivot();
}

void ButtonFlash::dispose() {
    const Ref<ButtonFlash> self = this;
    Image::dispose();
    _reference.reset();
    tween::killTweensOf(this);
    tween::killDelayedCallsOf(this);
    removeFromParent();
}

void ButtonFlash::show(bool autoDispose, double delay, int repeat) {
    _autoDispose = autoDispose;
    if (delay <= 0) return flash(repeat);
    tween::delayedCall(delay, {this, [this, repeat] { flash(repeat); }});
}

void ButtonFlash::flash(int repeat) {
    if (!_reference) return;
    // A plain sprite's size would count a flash that still lies on it.
    _reference->removeChild(this);
    const Point size{_reference->width(), _reference->height()};
    _reference->addChild(this);
    // The reference's size is scaled, so at 1.7 a button 100 wide gets a flash 170 wide, reaching
    // 35 past each side.
    setWidth(size.x * scaleFac);
    setHeight(size.y * scaleFac);
    setPosition(std::floor(size.x / 2), std::floor(size.y / 2));

    tween::killTweensOf(this);
    setAlpha(maxAlpha);
    tween::to(*this, 0.2)
        .set(display::ALPHA, 0)
        .delay(0.2)
        .repeat(repeat)
        .yoyo()
        .then(this, &ButtonFlash::hide);
}

void ButtonFlash::hide() {
    // The parent's reference may be the last one, and `_autoDispose` is still read after the
    // removal.
    const Ref<ButtonFlash> self = this;
    if (_reference) _reference->removeChild(this);
    if (_autoDispose) dispose();
}

}  // namespace game
