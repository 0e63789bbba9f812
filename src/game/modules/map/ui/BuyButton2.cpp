/*
 * Builds a button whose flare exists from the start; _icon must stay declared before _flare, which
 * is made from it.
 */
#include "game/modules/map/ui/BuyButton2.h"

#include "game/view/canvas/component/Flare.h"

namespace game {

BuyButton2::BuyButton2(std::string_view icon)
    : HudButton("button_buy"),
      _icon(ui::picture(icon)),
      _label(ui::label("", 90)),
      _flare(make<Flare>(*_icon)) {
    _icon->image()->setScale(0.7);
    _icon->validate();
    // Scales with the button: at 200 by 100 the icon sits at (14, 17.7).
    _icon->setPosition(0.07 * width(), 0.177 * height());
    _icon->setTouchable(false);
    addChild(_icon);

    ui::align(*_label, ui::HAlign::CENTER, ui::VAlign::CENTER);
    addChild(_label);
}

void BuyButton2::dispose() {
    _flare->dispose();
    HudButton::dispose();
}

}  // namespace game
