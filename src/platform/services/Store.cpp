/*
 * Plays a store that charges nothing and answers as `behaviour` says, through timers and signals.
 * `_owned` holds one unfinished sale for each product and is mirrored in the queue file, from
 * which the first successful set-up reads it back. A new sale is kept only once the file holds it,
 * and one that is finished or consumed goes only once the file is written without it.
 */
#include "platform/services/Store.h"

#include "platform/base/Complain.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"
#include "platform/services/DeviceId.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {

// Counted, since a report still on its way at the end of a run holds the store too.
struct Held {
    Ref<Store> store = make<Store>();
};
runtime::PerRun<Held> theStore;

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
    // Built last, because it repeats the ids and the date filled in above.
    purchase.originalMessage = nlohmann::json{{"orderId", purchase.transactionId},
                                              {"productId", productId},
                                              {"purchaseTime", purchase.transactionDate},
                                              {"purchaseToken", purchase.transactionReceipt}}
                                   .dump();
    return purchase;
}

// The keys must match those that `purchaseFrom` reads, or stored sales are lost at the next
// launch.
nlohmann::json toJson(const Purchase& purchase) {
    return {{"productId", purchase.productId},
            {"quantity", purchase.quantity},
            {"transactionId", purchase.transactionId},
            {"transactionReceipt", purchase.transactionReceipt},
            {"signature", purchase.signature},
            {"transactionDate", purchase.transactionDate},
            {"originalMessage", purchase.originalMessage},
            {"developerPayload", purchase.developerPayload}};
}

// A missing key or a wrong type throws a JSON exception, which `readQueue` catches.
Purchase purchaseFrom(const nlohmann::json& entry) {
    return {.productId = entry.at("productId"),
            .quantity = entry.at("quantity"),
            .transactionId = entry.at("transactionId"),
            .transactionReceipt = entry.at("transactionReceipt"),
            .signature = entry.at("signature"),
            .transactionDate = entry.at("transactionDate"),
            .originalMessage = entry.at("originalMessage"),
            .developerPayload = entry.at("developerPayload")};
}

std::filesystem::path queueFile() {
    return runtime::dataDir() / Store::QUEUE_FILE;
}

}  // namespace

Store& store() {
    return *theStore->store;
}

void Store::setUp(const std::string&) {
    _ready = behaviour.supported && behaviour.setUpSucceeds;
    // Read at once and not in the timer, so that a purchase made straight after this call already
    // sees what is owned.
    if (_ready) readQueue();
    later({this, [this] {
               if (!_ready) return onSetUpFailed.trigger();
               // The loop below walks a copy, because a listener may finish its sale and so take
               // it out of `_owned`.
               onSetUp.trigger();
               // Each sale that the game has not finished yet, as at every launch.
               for (const auto& [product, purchase] : std::map{_owned})
                   onPurchased.trigger(Purchase{purchase});
           }});
}

void Store::readQueue() {
    // The flag is set before reading, so a later set-up neither retries a failed read nor puts old
    // entries over newer ones.
    if (std::exchange(_queueRead, true)) return;
    const std::filesystem::path file = queueFile();
    // What a kill during a write of it left.
    runtime::removeLeftovers(file);
    const std::optional<Bytes> bytes = runtime::readFile(file);
    if (!bytes) return;
    try {
        // Text that does not parse yields nothing, but a bad entry leaves those before it in
        // place. Of two entries for one product the later wins.
        for (const nlohmann::json& entry : nlohmann::json::parse(toText(*bytes))) {
            Purchase purchase = purchaseFrom(entry);
            _owned.insert_or_assign(purchase.productId, std::move(purchase));
        }
    } catch (const nlohmann::json::exception& error) {
        // The sandbox charges nothing, so what it forgets costs nobody anything.
        complain("The sandbox store cannot read its queue {}: {}\n", file.string(), error.what());
    }
}

// With `adding`, gives the text as it would be with one more sale, to measure the room it needs.
// The sale goes at the end instead of its sorted place, which does not change the length.
std::string Store::queueText(const Purchase* adding) const {
    nlohmann::json queue = nlohmann::json::array();
    for (const auto& [product, purchase] : _owned)
        queue.push_back(toJson(purchase));
    if (adding) queue.push_back(toJson(*adding));
    return queue.dump();
}

bool Store::writeQueue(bool intoRoom) const {
    if (runtime::writeFile(queueFile(), toBytes(queueText()), intoRoom)) return true;
    if (intoRoom) runtime::releaseRoom(queueFile());
    return false;
}

void Store::loadProducts(const std::vector<std::string>& ids) {
    // The ids are copied, since the caller's list may be gone when the timer fires.
    later({this, [this, ids] {
               if (!_ready || !behaviour.productsLoad) return onProductsFailed.trigger();
               std::vector<Product> products;
               for (const std::string& id : ids) {
                   // An empty id is reported by itself and does not stop the others. The list that
                   // follows may therefore be empty.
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
    // The receipt is made before the dialog, because its length decides how much room to reserve.
    Purchase sale = receiptFor(productId);
    // The queue takes its room for the sale at once, as the game's saves do, so that nothing
    // written while the dialog is up can take it.
    const bool room = _ready && !_owned.contains(productId) &&
                      runtime::reserveRoom(queueFile(), queueText(&sale).size());
    // Runs when the dialog is over, and reads `behaviour` only then, so a change made meanwhile
    // still counts.
    const auto answer = [this, productId, sale, room] {
        const Outcome outcome = _ready ? behaviour.purchase : Outcome::Fail;
        // Fail and Cancel store nothing; their end iterator is never followed, as both return
        // before it is used. Otherwise `try_emplace` keeps an older sale of the product, and
        // `isNew` tells the two cases apart.
        const auto [owned, isNew] = outcome == Outcome::Fail || outcome == Outcome::Cancel
                                        ? std::pair{_owned.end(), false}
                                        : _owned.try_emplace(productId, sale);
        // No sale is made that the queue would not keep.
        if (isNew && !(room && writeQueue(true))) {
            if (!room) complain("The sandbox store has no room on the disk for its queue.\n");
            // Taken out again, so that memory and file agree.
            _owned.erase(owned);
            return onPurchaseFailed.trigger({"6"});
        }
        // Room was reserved but no sale came of it, so it is given back.
        if (room && !isNew) runtime::releaseRoom(queueFile());
        if (outcome == Outcome::Fail) return onPurchaseFailed.trigger({"6"});
        if (outcome == Outcome::Cancel) return onPurchaseCanceled.trigger(std::nullopt);
        // With the outcome AlreadyOwned a product not owned before has just been stored too. It is
        // reported as a failure that carries the sale, and a later set-up hands it over.
        if (!isNew || outcome == Outcome::AlreadyOwned)
            return onPurchaseFailed.trigger({"7", owned->second});
        // A copy is passed, because the listener may finish the sale and so destroy the entry.
        onPurchased.trigger(Purchase{owned->second});
    };
    later({this, answer}, PURCHASE_MILLISECONDS);
}

void Store::finish(const Purchase& purchase) {
    // With the other kind of store a product stays owned until it is consumed.
    if (_type != Type::AppleInAppPurchase) return;
    const auto owned = _owned.find(purchase.productId);
    // The transaction must match as well, so an old receipt cannot close a newer sale of the same
    // product.
    if (owned == _owned.end() || owned->second.transactionId != purchase.transactionId) return;
    // Extracting keeps the entry whole, so that it can go back if the file cannot be written.
    auto sale = _owned.extract(owned);
    // Still in the file, so it is handed again at the next launch.
    if (!writeQueue()) _owned.insert(std::move(sale));
}

void Store::consume(const std::string& productId) {
    later({this, [this, productId] {
               // A product that is not owned fails without a purchase attached, while a failed
               // write below sends the sale along.
               if (!behaviour.consumeSucceeds || !_owned.contains(productId)) {
                   return onConsumeFailed.trigger({"8"});
               }
               auto sale = _owned.extract(productId);
               if (!writeQueue()) {
                   // Copied first, since the handle is empty once it has been moved back into the
                   // map.
                   const Purchase purchase = sale.mapped();
                   _owned.insert(std::move(sale));
                   return onConsumeFailed.trigger({"8", purchase});
               }
               // The sale is already out of the map, so the listener can buy the product again at
               // once.
               onConsumed.trigger(sale.mapped());
           }});
}

}  // namespace services
