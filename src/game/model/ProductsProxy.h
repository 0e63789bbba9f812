#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"
#include "platform/services/Store.h"

#include <vector>

namespace game {

/// Sells gold through the store. As a start-up step it sets the store up, and sends the payment
/// reports that the last run left unanswered.
///
/// A sale that the store hands over is delivered (its report, then its gold), and finished or
/// consumed only once its report is on the disk. Until then the store keeps it and hands it again
/// at the next set-up, which credits it once, whatever of it the saves already hold.
class ProductsProxy final : public framework::StartupProxy {
public:
    static constexpr std::string_view NAME = "ProductsProxy";

    ProductsProxy();
    static ProductsProxy* instance();

    void init() override;

    /// Ends in PRODUCTS_LOADED or, after three attempts, in PRODUCTS_ERROR. Ignored while a load
    /// runs.
    void loadProducts();
    /// Smallest first. Each one's `price` is its value in gold.
    const std::vector<services::Product>& products() const { return _products; }
    /// Whether a list has been loaded.
    bool isSupported() const { return _isSupported; }
    /// The gold that one purchase credits.
    int getProductValue(std::string id) const;

    /// Ends in PURCHASE_SUCCESS, PURCHASE_FAILED or PURCHASE_CANCELED. The shop goes through
    /// `PurchaseProductCommand`.
    void purchaseProduct(const std::string& id);

private:
    /// Credits each purchase whose payment report is pending and that the progression lacks.
    void creditReportedPurchases();
    void setUpStore();
    void endStartUp();

    void attemptLoad();
    void onProductsLoaded(const std::vector<services::Product>& products);
    void onProductsFailed();

public:
    /// Finishes each sale that was delivered and whose report, or the progression that credits
    /// it, is now on the disk. The saves call it after each write that works.
    void finishKept();

private:
    void onPurchased(const services::Purchase& purchase);
    void onPurchaseCanceled(const std::optional<services::Purchase>& purchase);
    void onPurchaseFailed(const services::PurchaseFailure& failure);
    void onConsumeFailed(const services::PurchaseFailure& failure);
    /// Gives the player a sale, unless the saves hold some of it already. With `asked`, it is the
    /// answer to `purchaseProduct`, and ends it.
    void deliver(const services::Purchase& purchase, bool asked);
    void finish(const services::Purchase& purchase);

    std::vector<services::Product> _products;
    std::string _lastProductId;
    std::vector<services::Purchase> _unfinished;  // delivered; the store still holds them
    int _attempts = 0;
    bool _startingUp = false;
    bool _loading = false;
    bool _isSupported = false;
    bool _asking = false;  // the store has not answered `purchaseProduct` yet
};

}  // namespace game
