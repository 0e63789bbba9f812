/*
 * Builds the backdrop and the picture, moves them in and out, and sees to it that a panel leaves
 * only once. After its first layout the panel slides in; it leaves through slideOut,
 * fadeOutBackdrop or leaveFor, which all meet at the _leaving flag. The first to set it makes the
 * panel untouchable and calls onLeave, and later calls return without running their callback.
 * leaveFor disposes the panel itself; after the other two that is left to the callback.
 */
#include "game/view/ui/ModalPanel.h"

#include "game/Globals.h"
#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/layout/HorizontalEvenDistributionLayout.h"
#include "ostrelui3d/layout/VerticalEvenDistributionLayout.h"
#include "platform/tween/Tween.h"

namespace game {

using ui::HAlign;
using ui::VAlign;

ModalPanel::ModalPanel(std::string_view panelName, const Rect& contentArea)
    : _panel(ui::picture(panelName)), _content(make<Element>()) {
    setHasBackground(true);
    background()->setColor(Styles::BACKDROP_COLOR);
    background()->setBlendMode(display::BlendMode::Multiply);

    ui::align(*_panel, HAlign::CENTER, VAlign::CENTER);
    Element::addChild(_panel);
    ui::setArea(*_content, contentArea);
    _content->setLayout(make<ostrelui3d::VerticalEvenDistributionLayout>(0, 0, HAlign::CENTER));
    _panel->addChild(_content);
    onValidated.once({this, &ModalPanel::onInit});
}

void ModalPanel::dispose() {
    if (_disposed) return;
    // Leaving the parent can drop the last reference, so this one keeps the object alive until
    // Element::dispose has returned.
    const Ref<ModalPanel> self = this;
    _leaving = true;
    _subscriptions.clear();
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(this);
    tween::killTweensOf(background());
    tween::killTweensOf(_panel->contentContainer());
    Fader::instance()->onFadedIn.removeAllOf(this);
    if (parent()) parent()->removeChild(this);
    Element::dispose();
}

display::DisplayObject* ModalPanel::hitTest(Point local) {
    if (_leaving) return nullptr;
    DisplayObject* hit = Element::hitTest(local);
    return hit || !visible() ? hit : this;
}

void ModalPanel::open() {
    Globals::scene2D()->uiLayer()->addChild(this);
}

void ModalPanel::onInit() {
    slideIn();
}

Ref<HudButton> ModalPanel::makeCloseButton() {
    const auto button = make<HudButton>("button_close");
    ui::placeAt(*button, 0.81, 0.024);
    return button;
}

void ModalPanel::standBeside(const Ref<Element>& companion) {
    _panel->setAlignH(HAlign::NONE);
    removeChild(_panel);
    // A row of their own, so that whatever else joins the panel keeps its place.
    const auto row = make<Element>();
    row->setLayout(make<ostrelui3d::HorizontalEvenDistributionLayout>());
    row->addChild(companion);
    row->addChild(_panel);
    addChild(row);
}

void ModalPanel::slideIn(double duration) {
    Sprite& slider = *_panel->contentContainer();
    // Starts the picture just past the right edge: with a width of 2000 and the picture at 500, an
    // offset of 1500 puts its left side at 2000. This needs the sizes of a finished layout, hence
    // the call from onInit.
    slider.setX(width() - _panel->x());
    tween::to(slider, duration).set(display::X, 0).ease(Ease::bounceOut).delay(0.3);
    background()->setAlpha(0);
    tween::to(*background(), 0.5).set(display::ALPHA, 0.9).ease(Ease::quartOut);
}

void ModalPanel::slideOut(Callback done) {
    // Only looks at the flag, as fadeOutBackdrop must still find it unset in order to run.
    if (_leaving) return;
    Sprite& slider = *_panel->contentContainer();
    // Far enough to clear the left edge wherever the picture stands: 1000 wide at 800, it goes
    // max(1500, 1800) = 1800 to the left.
    const double way = std::max(1.5 * _panel->width(), _panel->x() + _panel->width());
    // An entrance still under way would go on pulling the picture back to 0.
    tween::killTweensOf(&slider);
    tween::to(slider, 0.5).set(display::X, -way).ease(Ease::bounceIn);
    fadeOutBackdrop(std::move(done));
}

void ModalPanel::fadeOutBackdrop(Callback done) {
    if (std::exchange(_leaving, true)) return;
    setTouchable(false);
    onLeave();
    tween::to(*background(), 0.3)
        .set(display::ALPHA, 0)
        .ease(Ease::quartIn)
        .delay(0.3)
        .then(std::move(done));
}

void ModalPanel::leaveFor(const ModuleRequest& screen, Fader::Mode mode) {
    if (std::exchange(_leaving, true)) return;
    setTouchable(false);
    onLeave();
    const auto changeScreen = [this, screen] {
        ostrelui3d::Ostrel2DUI::lockAtlas(true);
        dispose();
        framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE, screen);
    };
    // Registered under this, so that dispose can withdraw it if the panel goes before the curtain
    // is down.
    Fader::instance()->onFadedIn.once({this, changeScreen});
    Fader::instance()->start(0.5, 2, mode);
}

}  // namespace game
