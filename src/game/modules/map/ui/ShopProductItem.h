#pragma once

#include "game/view/ui/Widgets.h"
#include "platform/services/Store.h"

namespace game {

class Flare;

/// One row of the shop: a heap of gold, its amount, and a button with the price.
class ShopProductItem final : public ostrelui3d::Element {
public:
    /// `index` counts from 1, and chooses the size of the heap.
    ShopProductItem(int index, services::Product product);
    void dispose() override;

    /// Pins a picture of the interface atlas to the heap.
    void addBonusIcon(std::string_view name);

    const services::Product& product() const { return _product; }
    ui::WrappedImage* icon() const { return _icon; }
    ui::Text* label() const { return _label; }

    Signal<ShopProductItem*> onPurchase;

private:
    services::Product _product;
    Ref<ui::WrappedImage> _icon;
    Ref<ui::Text> _label;
    Ref<Flare> _flare;
};

}  // namespace game
