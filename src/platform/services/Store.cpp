#include "platform/services/Store.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"
#include "platform/services/DeviceId.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {

runtime::PerRun<Store> theStore;

// Long enough to read "please wait".
constexpr double PURCHASE_MILLISECONDS = 400;

void later(Callback report, double milliseconds = 0) {
    runtime::Timer::after(milliseconds, std::move(report));
}

Purchase receiptFor(const std::string& productId) {
    Purchase purchase{.productId = productId,
                      .transactionId = "sandbox-" + randomId(),
                      .transactionReceipt = randomId(),
                      .signature = "sandbox",
                      .transactionDate = runtime::calendarTime()};
    purchase.originalMessage = nlohmann::json{{"orderId", purchase.transactionId},
                                              {"productId", productId},
                                              {"purchaseTime", purchase.transactionDate},
                                              {"purchaseToken", purchase.transactionReceipt}}
                                   .dump();
    return purchase;
}

}  // namespace

Store& store() {
    return *theStore;
}

void Store::setUp(const std::string&) {
    _ready = behaviour.supported && behaviour.setUpSucceeds;
    later({this, [this] { (_ready ? onSetUp : onSetUpFailed).trigger(); }});
}

void Store::loadProducts(const std::vector<std::string>& ids) {
    later({this, [this, ids] {
               if (!_ready || !behaviour.productsLoad) return onProductsFailed.trigger();
               std::vector<Product> products;
               for (const std::string& id : ids) {
                   if (id.empty()) {
                       onInvalidProduct.trigger(id);
                   } else {
                       products.push_back(
                           {id, runtime::facts().language == "de" ? "GRATIS" : "FREE"});
                   }
               }
               onProductsLoaded.trigger(products);
           }});
}

void Store::purchase(const std::string& productId) {
    const auto answer = [this, productId] {
        const Outcome outcome = _ready ? behaviour.purchase : Outcome::Fail;
        if (outcome == Outcome::Fail) return onPurchaseFailed.trigger({"6"});
        if (outcome == Outcome::Cancel) return onPurchaseCanceled.trigger(std::nullopt);

        const auto [owned, isNew] = _owned.try_emplace(productId, receiptFor(productId));
        if (!isNew || outcome == Outcome::AlreadyOwned) return onPurchaseFailed.trigger({"7"});
        onPurchased.trigger(Purchase{owned->second});
    };
    later({this, answer}, PURCHASE_MILLISECONDS);
}

void Store::finish(const Purchase& purchase) {
    // With the other kind of store a product stays owned until it is consumed.
    if (_type == Type::AppleInAppPurchase) _owned.erase(purchase.productId);
}

void Store::consume(const std::string& productId) {
    later({this, [this, productId] {
               if (!behaviour.consumeSucceeds || !_owned.contains(productId)) {
                   return onConsumeFailed.trigger({"8"});
               }
               onConsumed.trigger(_owned.extract(productId).mapped());
           }});
}

}  // namespace services
