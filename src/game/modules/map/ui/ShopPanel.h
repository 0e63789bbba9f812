#pragma once

#include "framework/utils/IRunnable.h"
#include "game/view/ui/BasePanel.h"

namespace game {

class ShopProductItem;

/// Sells the store's packs of gold. After a purchase `onCancel` comes twice, at once and when the
/// panel has gone, so listen with `once`.
class ShopPanel final : public BasePanel, public framework::IRunnable {
public:
    ShopPanel();
    void dispose() override;

    /// Turns the spinner while the products load.
    void run(double dt) override;

private:
    void loadProducts();
    void endLoading();
    void onProductsLoaded();
    void onProductsError();
    void showProducts();
    void purchase(ShopProductItem* item);
    void onPurchaseEnded(PurchaseOutcome outcome);
    /// Explains in an alert, and closes after that.
    void fail(std::string_view titleKey, std::string_view textKey);

    Ref<display::Image> _preloader;
    bool _purchasing = false;
};

}  // namespace game
