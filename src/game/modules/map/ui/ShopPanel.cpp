/*
 * Lists the store's packs of gold and sees a purchase through to its outcome. If the products are
 * not there yet, a spinner turns on the thread's run list until one of two notifications ends the
 * loading. A purchase blocks the interface layer until PURCHASE_ENDED, and then the panel closes,
 * after an alert if something failed. Loading and purchase use `_subscriptions` one after the
 * other, and each clears it when it ends.
 */
#include "game/modules/map/ui/ShopPanel.h"

#include "framework/utils/Thread.h"
#include "game/Globals.h"
#include "game/controller/PurchaseProductCommand.h"
#include "game/model/FlurryProxy.h"
#include "game/model/ProductsProxy.h"
#include "game/modules/map/ui/ShopProductItem.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/AlertPanel.h"
#include "ostrelui3d/Ostrel2DUI.h"

namespace game {
namespace {

/// From the largest pack downwards.
constexpr std::array BONUS_ICONS{"bonus30_icon", "bonus20_icon", "bonus10_icon"};

}  // namespace

ShopPanel::ShopPanel() : BasePanel("big_panel", "shop") {
    _content->removeChild(_title, true);
    _content->setYPosFactor(0.066);
    ProductsProxy::instance()->products().empty() ? loadProducts() : showProducts();
    FlurryProxy::instance()->logEvent("showShopPanel");
}

void ShopPanel::dispose() {
    // The base's dispose() may drop the last other reference, and `this` is still needed after it.
    const Ref<ShopPanel> self = this;
    BasePanel::dispose();
    Globals::thread()->removeFromRunList(this);
}

void ShopPanel::run(double) {
    // The angle grows by a fixed step per call, whatever time has passed. There is no spinner once
    // loading has ended.
    if (_preloader) _preloader->setRotation(_preloader->rotation() + 0.01);
}

void ShopPanel::loadProducts() {
    _preloader = make<display::Image>(ui::texture("loading_icon"));
    _preloader->centerPivot();
    _preloader->setScale(0.5);
    _preloader->setPosition(_panel->width() / 2, _panel->height() / 2);
    _panel->addChild(_preloader);

    Globals::thread()->addToRunList(this);
    // Both listeners are in place before the request, so even an immediate answer is heard.
    _subscriptions.add(Notification::PRODUCTS_ERROR, {this, &ShopPanel::onProductsError});
    _subscriptions.add(Notification::PRODUCTS_LOADED, {this, &ShopPanel::onProductsLoaded});
    ProductsProxy::instance()->loadProducts();
}

void ShopPanel::endLoading() {
    _subscriptions.clear();
    Globals::thread()->removeFromRunList(this);
    // The member is emptied as the image is handed over, so run() no longer finds it.
    _panel->removeChild(std::exchange(_preloader, nullptr), true);
}

void ShopPanel::onProductsLoaded() {
    endLoading();
    showProducts();
}

void ShopPanel::onProductsError() {
    endLoading();
    // A panel that is already leaving needs no alert.
    if (!isLeaving()) fail("shop_error", "info_shop_error");
}

void ShopPanel::showProducts() {
    const auto& products = ProductsProxy::instance()->products();
    for (std::size_t i = 0; i < products.size(); ++i) {
        const auto item = make<ShopProductItem>(static_cast<int>(i) + 1, products[i]);
        item->onPurchase.add({this, &ShopPanel::purchase});
        // The icons are counted from the end of the list. With 5 products, the last gets
        // "bonus30_icon", the fourth "bonus20_icon", the third "bonus10_icon", and the first two
        // get none.
        const std::size_t fromLast = products.size() - 1 - i;
        if (fromLast < BONUS_ICONS.size()) item->addBonusIcon(BONUS_ICONS[fromLast]);
        _content->addChild(item);
    }
    ostrelui3d::Ostrel2DUI::updateAtlas();
}

void ShopPanel::purchase(ShopProductItem* item) {
    // The flag is tested and set in one step and is not reset, so a panel starts one purchase at
    // most. Each outcome leads to closing.
    if (isLeaving() || std::exchange(_purchasing, true)) return;
    Globals::scene2D()->uiLayer()->setTouchable(false);
    _subscriptions.add(Notification::PURCHASE_ENDED, {this, &ShopPanel::onPurchaseEnded});
    framework::Core::getInstance()->executeCommand<PurchaseProductCommand>(item->product());
}

void ShopPanel::onPurchaseEnded(PurchaseOutcome outcome) {
    // This gives back the touch that purchase() took, and it comes before the outcomes because
    // each of them returns or closes.
    Globals::scene2D()->uiLayer()->setTouchable(true);
    _subscriptions.clear();
    if (outcome == PurchaseOutcome::Failed) return fail("purchase_error", "info_purchase_error");
    if (outcome == PurchaseOutcome::Unrecordable) {
        return fail("reports_full_error", "info_reports_full_error");
    }
    if (outcome == PurchaseOutcome::Unwritable) {
        return fail("reports_unwritable_error", "info_reports_unwritable_error");
    }
    if (outcome == PurchaseOutcome::Success) onCancel.trigger();
    close();
}

void ShopPanel::fail(std::string_view titleKey, std::string_view textKey) {
    setTouchable(false);
    const auto alert =
        make<AlertPanel>(ui::caps(titleKey), ui::caps(textKey), ui::caps("ok"), "", false);
    alert->onResult.once({this, [this] { close(); }});
    alert->open();
}

}  // namespace game
