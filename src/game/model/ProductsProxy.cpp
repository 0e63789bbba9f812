#include "game/model/ProductsProxy.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/DuvantaPayment.h"
#include "game/model/GameDataProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "platform/base/Complain.h"
#include "platform/runtime/PerRun.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using services::Purchase;
using services::PurchaseFailure;
using services::Store;
using services::store;

constexpr int LOAD_ATTEMPTS = 3;
constexpr double RETRY_DELAY = 2;
constexpr std::string_view ALREADY_OWNED = "7";

runtime::PerRun<Weak<ProductsProxy>> current;

}  // namespace

ProductsProxy::ProductsProxy() : StartupProxy(NAME) {
    core()->registerProxy(this);
    *current = this;
}

ProductsProxy* ProductsProxy::instance() {
    return *current;
}

void ProductsProxy::init() {
    DuvantaPayment::startUp();
    creditReportedPurchases();
    _startingUp = true;
    if (!store().isSupported()) return endStartUp();
    try {
        setUpStore();
    } catch (const std::exception& error) {
        complain("The store cannot be set up: {}\n", error.what());
        endStartUp();
    }
}

void ProductsProxy::creditReportedPurchases() {
    // A report is written before the gold that it accounts for, so a kill between the two leaves
    // a purchase that the store has charged and the player has not been given.
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    for (const Purchase& purchase : DuvantaPayment::pendingPurchases()) {
        if (!player.holdsPurchase(purchase.transactionId))
            player.creditPurchase(purchase, getProductValue(purchase.productId));
    }
}

void ProductsProxy::setUpStore() {
    store().onSetUp.add({this, &ProductsProxy::endStartUp});
    store().onSetUpFailed.add({this, &ProductsProxy::endStartUp});
    store().onInvalidProduct.add({this, &ProductsProxy::endStartUp});
    store().onProductsLoaded.add({this, &ProductsProxy::onProductsLoaded});
    store().onProductsFailed.add({this, &ProductsProxy::onProductsFailed});
    store().onPurchased.add({this, &ProductsProxy::onPurchased});
    store().onPurchaseCanceled.add({this, &ProductsProxy::onPurchaseCanceled});
    store().onPurchaseFailed.add({this, &ProductsProxy::onPurchaseFailed});
    store().onConsumeFailed.add({this, &ProductsProxy::onConsumeFailed});
    store().setType(Globals::isIOS() ? Store::Type::AppleInAppPurchase
                                     : Store::Type::GooglePlayBilling);
    store().setUp(AppSettingsProxy::playStore());
}

void ProductsProxy::endStartUp() {
    if (std::exchange(_startingUp, false)) proceed();
}

void ProductsProxy::loadProducts() {
    if (_loading) return;
    tween::killDelayedCallsTo({this, &ProductsProxy::attemptLoad});
    _attempts = 0;
    attemptLoad();
}

void ProductsProxy::attemptLoad() {
    ++_attempts;
    // Without a store nobody would answer, and the shop would wait for ever.
    if (!store().isSupported()) return onProductsFailed();
    _loading = true;
    std::vector<std::string> ids;
    for (const auto& [key, gold] : GameDataProxy::instance()->products()) {
        std::ranges::replace(ids.emplace_back(key), '_', '.');
    }
    store().loadProducts(ids);
}

void ProductsProxy::onProductsLoaded(const std::vector<services::Product>& products) {
    _products = products;
    for (services::Product& product : _products)
        product.price = getProductValue(product.id);
    std::ranges::sort(_products, {}, &services::Product::price);
    _isSupported = true;
    _loading = false;
    sendNotification(Notification::PRODUCTS_LOADED);
}

void ProductsProxy::onProductsFailed() {
    _loading = false;
    if (_attempts >= LOAD_ATTEMPTS) {
        sendNotification(Notification::PRODUCTS_ERROR);
    } else {
        tween::delayedCall(RETRY_DELAY, {this, &ProductsProxy::attemptLoad});
    }
}

int ProductsProxy::getProductValue(std::string id) const {
    std::ranges::replace(id, '.', '_');
    const ById<int>& values = GameDataProxy::instance()->products();
    const auto value = values.find(id);
    return value == values.end() ? 0 : value->second;
}

void ProductsProxy::purchaseProduct(const std::string& id) {
    _lastProductId = id;
    _asking = true;
    store().purchase(id);
}

void ProductsProxy::onPurchased(const Purchase& purchase) {
    // Otherwise the store hands again a sale that it made before, and nobody waits for it.
    const bool asked = purchase.productId == _lastProductId && std::exchange(_asking, false);
    deliver(purchase, asked);
}

void ProductsProxy::onPurchaseCanceled(const std::optional<Purchase>& purchase) {
    _asking = false;
    if (purchase) store().finish(*purchase);
    sendNotification(Notification::PURCHASE_CANCELED, purchase ? &*purchase : nullptr);
}

void ProductsProxy::onPurchaseFailed(const PurchaseFailure& failure) {
    _asking = false;
    // It was paid for once: a sale of the store's, which the game may not have given yet.
    if (failure.errorCode == ALREADY_OWNED && failure.purchase)
        return deliver(*failure.purchase, true);
    sendNotification(Notification::PURCHASE_FAILED, &failure);
}

void ProductsProxy::onConsumeFailed(const PurchaseFailure& failure) {
    // The store keeps it, and hands it again at the next start, which knows it by then.
    complain("The store could not consume a purchase ({}); it stays in the store's queue.\n",
             failure.errorCode);
}

void ProductsProxy::deliver(const Purchase& purchase, bool asked) {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    const bool held = DuvantaPayment::accountsFor(purchase.transactionId) ||
                      player.holdsPurchase(purchase.transactionId);
    const bool known = std::ranges::any_of(_unfinished, [&](const Purchase& sale) {
        return sale.transactionId == purchase.transactionId;
    });
    if (!known) _unfinished.push_back(purchase);
    if (held) {
        finishKept();
        // Given already: nothing new was bought.
        if (asked) {
            const PurchaseFailure failure{std::string{ALREADY_OWNED}, purchase};
            sendNotification(Notification::PURCHASE_FAILED, &failure);
        }
        return;
    }
    // The report is on the disk before the gold that it accounts for, and the store lets go of
    // the sale only then (`finishKept`).
    make<DuvantaPayment>()->init(purchase);
    if (asked) {
        sendNotification(Notification::PURCHASE_SUCCESS, &purchase);
    } else {
        // Made in an earlier run, which ended before the report was on the disk.
        player.creditPurchase(purchase, getProductValue(purchase.productId));
    }
}

void ProductsProxy::finishKept() {
    const PlayerInfoProxy* player = PlayerInfoProxy::instance();
    for (const Purchase& purchase : std::vector{_unfinished}) {
        const std::string& order = purchase.transactionId;
        if (DuvantaPayment::keeps(order) || (player && player->keepsPurchase(order)))
            finish(purchase);
    }
}

void ProductsProxy::finish(const Purchase& purchase) {
    // Once asked. Should the store not manage it, it hands the sale again at the next start.
    std::erase_if(_unfinished, [&](const Purchase& sale) {
        return sale.transactionId == purchase.transactionId;
    });
    // That store keeps a product owned until it is consumed, on a desktop too, and would refuse
    // to sell it again.
    if (store().type() == Store::Type::GooglePlayBilling) {
        store().consume(purchase.productId);
    } else {
        store().finish(purchase);
    }
}

}  // namespace game
