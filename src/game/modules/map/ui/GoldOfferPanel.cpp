/*
 * Lays out an offer with one button and decides what a tap on it does. The price is fixed at
 * construction, but the gold is read anew at each check. The button's look therefore follows the
 * gold at opening, while the tap follows the gold at that moment and leads to buy() or to the
 * shop.
 */
#include "game/modules/map/ui/GoldOfferPanel.h"

#include "framework/utils/NumberUtilities.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/map/ui/BuyButton2.h"
#include "game/modules/map/ui/ShopPanel.h"
#include "ostrelui3d/Ostrel2DUI.h"

#include <fmt/format.h>

namespace game {

GoldOfferPanel::GoldOfferPanel(std::string group, std::string_view item, int price)
    : BasePanel("big_panel", std::move(group)), _price(price) {
    _content->setYPosFactor(0.09);
    const std::string name = fmt::format("buy_{}", item);
    const auto picture = ui::picture(name);
    picture->setTouchable(false);
    _content->addChildAt(picture, 0);
    _title->setFontSize(80);
    _title->setText(ui::caps(name));

    const auto button = make<BuyButton2>("gold_icon");
    ui::Text& label = *button->label();
    if (missingGold() > 0) {
        label.setText(ui::caps("buy"));
        // Centred, as far as the icon leaves room.
        const double left = button->icon()->x() + 0.8 * button->icon()->width();
        label.setAlignH(ui::HAlign::NONE);
        // In a button 300 wide, a label of 100 would be centred at 100. An icon at 20 that is 120
        // wide ends its share at 116, so the label starts there.
        label.setX(std::max(left, (button->width() - label.width()) / 2));
    } else {
        label.setText(framework::NumberUtilities::format(price));
    }
    button->onTap.once({this, &GoldOfferPanel::onBuyTapped});
    _content->addChild(button);
    ostrelui3d::Ostrel2DUI::updateAtlas();
}

void GoldOfferPanel::warn(std::string text) {
    _title->setFontColor(0xFA541D);
    _title->setTextAlign(display::TextAlign::Center);
    _title->setText(std::move(text));
}

// A price of 500 against 300 gold gives 200, and enough gold gives 0 or less.
double GoldOfferPanel::missingGold() const {
    return _price - PlayerInfoProxy::instance()->progression().gold;
}

void GoldOfferPanel::onBuyTapped() {
    if (isLeaving()) return;
    missingGold() > 0 ? make<ShopPanel>()->open() : buy();
    close();
}

}  // namespace game
