#pragma once

#include "platform/base/Signal.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace services {

struct Product {
    std::string id;
    std::string priceString;
    double price = 0;
};

struct Purchase {
    std::string productId;
    int quantity = 1;
    std::string transactionId;
    std::string transactionReceipt;
    std::string signature;
    std::int64_t transactionDate = 0;  ///< milliseconds since 1970
    std::string originalMessage;       ///< JSON, as the store delivered it
    std::string developerPayload;
};

struct PurchaseFailure {
    std::string errorCode;
    std::optional<Purchase> purchase;
};

/// A desktop has no store, so this sandbox serves in its place. It charges nothing, and its price
/// labels say so. Every report comes on a later frame than its call.
class Store final : public virtual Object {
public:
    enum class Type { AppleInAppPurchase, GooglePlayBilling };
    enum class Outcome { Succeed, Fail, Cancel, AlreadyOwned };

    /// How the sandbox answers. Tests change it to reach the unhappy paths.
    struct Behaviour {
        bool supported = true;
        bool setUpSucceeds = true;
        bool productsLoad = true;
        bool consumeSucceeds = true;
        Outcome purchase = Outcome::Succeed;
    };
    Behaviour behaviour;

    bool isSupported() const { return behaviour.supported; }
    void setType(Type type) { _type = type; }
    Type type() const { return _type; }

    void setUp(const std::string& key);
    void loadProducts(const std::vector<std::string>& ids);
    void purchase(const std::string& productId);
    void finish(const Purchase& purchase);
    void consume(const std::string& productId);

    Signal<> onSetUp;
    Signal<> onSetUpFailed;
    Signal<const std::vector<Product>&> onProductsLoaded;
    Signal<> onProductsFailed;
    Signal<const std::string&> onInvalidProduct;
    Signal<const Purchase&> onPurchased;
    Signal<const std::optional<Purchase>&> onPurchaseCanceled;
    Signal<const PurchaseFailure&> onPurchaseFailed;  ///< code "7": the product is already owned
    Signal<const Purchase&> onConsumed;
    Signal<const PurchaseFailure&> onConsumeFailed;

private:
    Type _type = Type::GooglePlayBilling;
    bool _ready = false;
    std::map<std::string, Purchase> _owned;
};

Store& store();

}  // namespace services
