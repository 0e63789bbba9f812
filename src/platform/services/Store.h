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
///
/// As the real stores do, it keeps each sale that it made in its queue until the game finishes
/// it (Apple's kind) or consumes it (Google's kind), and hands the sales of its queue to the game
/// again, as `onPurchased`, each time that the game sets it up; a sale stays there across a kill
/// or a restart. The queue is a file of its own in the data directory (`QUEUE_FILE`), written as
/// the saves are; a purchase takes room on the disk for its sale in the queue when it is asked for.
/// A sale that cannot be written there is not made.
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

    static constexpr std::string_view QUEUE_FILE = "sandbox-store.json";

    bool isSupported() const { return behaviour.supported; }
    void setType(Type type) { _type = type; }
    Type type() const { return _type; }

    void setUp(const std::string& key);
    void loadProducts(const std::vector<std::string>& ids);
    void purchase(const std::string& productId);
    /// Only Apple's kind takes a sale out of its queue when it is finished.
    void finish(const Purchase& purchase);
    /// Takes the product's sale out of the queue; Google's kind sells a product again only then.
    void consume(const std::string& productId);

    Signal<> onSetUp;
    Signal<> onSetUpFailed;
    Signal<const std::vector<Product>&> onProductsLoaded;
    Signal<> onProductsFailed;
    Signal<const std::string&> onInvalidProduct;
    Signal<const Purchase&> onPurchased;
    Signal<const std::optional<Purchase>&> onPurchaseCanceled;
    /// Code "7": the product is already owned, and the failure carries that sale.
    Signal<const PurchaseFailure&> onPurchaseFailed;
    Signal<const Purchase&> onConsumed;
    Signal<const PurchaseFailure&> onConsumeFailed;

private:
    /// Reads the queue that earlier runs left.
    void readQueue();
    /// The queue as JSON, with one more sale when given.
    std::string queueText(const Purchase* adding = nullptr) const;
    /// Says whether the file now holds the queue as it is in memory. With `intoRoom`, written into
    /// the room that a purchase took for it, which goes back to the disk if that fails.
    bool writeQueue(bool intoRoom = false) const;

    Type _type = Type::GooglePlayBilling;
    bool _ready = false;
    bool _queueRead = false;
    std::map<std::string, Purchase> _owned;  // the queue, by product
};

Store& store();

}  // namespace services
