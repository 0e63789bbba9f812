/*
 * Lays an icon, a plus sign and a label over the button's background, with a flare on the icon
 * only if addFlare is called.
 */
#include "game/modules/map/ui/BuyButton.h"

#include "game/view/canvas/component/Flare.h"

namespace game {

BuyButton::BuyButton(std::string_view icon)
    : HudButton("button_buy"), _icon(ui::picture(icon)), _label(ui::label("", 85)) {
    _icon->setTouchable(false);
    addChild(_icon);

    const auto plus = ui::picture("buy_plus");
    ui::align(*plus, ui::HAlign::RIGHT, ui::VAlign::TOP);
    plus->setTouchable(false);
    addChild(plus);

    ui::align(*_label, ui::HAlign::CENTER, ui::VAlign::CENTER);
    // Shifts the label by 5% of the width, 10 pixels on a button of 200.
    _label->setMarginLeft(toInt(0.05 * width()));
    addChild(_label);
}

void BuyButton::dispose() {
    // The flare works on the icon, so it goes before the base class is disposed.
    if (_flare) _flare->dispose();
    HudButton::dispose();
}

void BuyButton::addFlare() {
    if (!_flare) _flare = make<Flare>(*_icon);
}

}  // namespace game
