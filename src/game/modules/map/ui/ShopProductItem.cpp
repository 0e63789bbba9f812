/*
 * Builds a row of the shop from one product, with the heap on the left carrying its label and
 * badge, and the button on the right. A tap hands the row itself to `onPurchase`, so the listener
 * can ask it for the product.
 */
#include "game/modules/map/ui/ShopProductItem.h"

#include "framework/utils/NumberUtilities.h"
#include "game/view/canvas/component/Flare.h"
#include "ostrelui3d/Ostrel2DUI.h"

#include <fmt/format.h>

namespace game {
namespace {

using ostrelui3d::Ostrel2DUI;

// Larger indexes share the last heap, so index 8 shows "gold6".
constexpr int HEAP_PICTURES = 6;

}  // namespace

// `_product` is declared first and thus filled first. The label must read from it, because the
// parameter has been moved from.
ShopProductItem::ShopProductItem(int index, services::Product product)
    : _product(std::move(product)),
      _icon(ui::picture(fmt::format("gold{}", std::min(index, HEAP_PICTURES)))),
      _label(ui::label(framework::NumberUtilities::format(_product.price), 75)),
      _flare(make<Flare>(*_icon, 0.3, 1)) {
    ui::fixHeight(*this, _icon->height());

    const auto button = ui::buttonWithText(_product.priceString, ShopButtonStyle::instance());
    ui::align(*button, ui::HAlign::RIGHT, ui::VAlign::CENTER);
    button->setMarginTop(Ostrel2DUI::getPixelSizeFromUnits(0.1));
    button->onTap.add({this, [this] { onPurchase.trigger(this); }});
    addChild(button);

    ui::align(*_label, ui::HAlign::FACTOR, ui::VAlign::CENTER);
    _label->setXPosFactor(0.52);
    _label->setMarginBottom(Ostrel2DUI::getPixelSizeFromUnits(0.18));
    _icon->addChild(_label);
    _icon->setTouchable(false);
    addChild(_icon);
}

void ShopProductItem::dispose() {
    // The flare was made on the icon, so it goes before the row's own parts.
    _flare->dispose();
    onPurchase.dispose();
    Element::dispose();
}

void ShopProductItem::addBonusIcon(std::string_view name) {
    const auto badge = ui::picture(name);
    ui::placeAt(*badge, 0.84, 0);
    _icon->addChild(badge);
}

}  // namespace game
