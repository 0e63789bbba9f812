/*
 * Shows a line of text above a projected 3D point between two delayed calls. init styles the label
 * and schedules show and hide; while shown, the label sits on the thread's run list, and run moves
 * it to the node's place on screen. hide undoes both the visibility and the schedule, so init and
 * dispose call it too.
 */
#include "game/modules/extro/component/CharLabelComponent.h"

#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/view/ui/styles/TextStyles.h"
#include "ostrelui3d/element/Text.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

struct Look {
    const char* font;
    int size;
    std::uint32_t color;
    bool centered;
};

/// By mode.
constexpr std::array<Look, 5> LOOKS{{
    {AssetsProxy::FONT_MAIN_ITALIC, 56, 0xFEBB30, false},
    {AssetsProxy::FONT_MAIN_REGULAR, 64, 0xFEEA98, true},
    {AssetsProxy::FONT_MAIN_REGULAR, 64, 0xFEBB30, false},
    {AssetsProxy::FONT_MAIN_ITALIC, 64, 0xFEEA98, true},
    {AssetsProxy::FONT_MAIN_ITALIC, 64, 0xE4FF4F, true},
}};

}  // namespace

CharLabelComponent::CharLabelComponent(scene::Node& ref)
    : _label(make<ostrelui3d::Text>(MainTextStyle::instance(), "extro")), _ref(&ref) {
    addChild(_label);
    setTouchable(false);
    setVisible(false);
}

void CharLabelComponent::dispose() {
    // Leaving the parent may drop the last other reference, so this one keeps the object alive
    // until Element::dispose has returned.
    const Ref<CharLabelComponent> self = this;
    hide();
    _ref.reset();
    if (display::Sprite* holder = parent()) holder->removeChild(this);
    Element::dispose();
}

void CharLabelComponent::init(const std::string& text, double duration, double delay, int mode) {
    if (mode >= 0 && mode < std::ssize(LOOKS)) {
        const Look& look = LOOKS[mode];
        _label->setFontType(look.font);
        _label->setFontSize(look.size);
        _label->setFontColor(look.color);
        _center = look.centered;
    }
    // Must precede the two new calls: it cancels those of an earlier text, which would otherwise
    // cut this one short.
    hide();
    setX(-1000);
    _label->setText(text);
    tween::delayedCall(delay, {this, &CharLabelComponent::show});
    tween::delayedCall(delay + duration, {this, &CharLabelComponent::hide});
}

void CharLabelComponent::show() {
    Globals::thread()->addToRunList(this);
    setVisible(true);
}

void CharLabelComponent::hide() {
    setVisible(false);
    tween::killDelayedCallsOf(this);
    Globals::thread()->removeFromRunList(this);
}

void CharLabelComponent::run(double) {
    if (!_ref) return;
    const Point anchor = Globals::scene3D()->camera().project(_ref->worldPosition());
    // With a label 200 wide, the left edge lies 100 left of the anchor when centered and 50
    // otherwise; the bottom ends 5 above it.
    setPosition(anchor.x - _label->width() / (_center ? 2 : 4), anchor.y - _label->height() - 5);
}

const std::string& CharLabelComponent::text() const {
    return _label->text();
}

}  // namespace game
