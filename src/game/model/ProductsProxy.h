#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"
#include "platform/services/Store.h"

#include <vector>

namespace game {

/// Sells gold through the store. As a start-up step it sets the store up, and sends the payment
/// reports that the last run left unanswered.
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

    void onPurchased(const services::Purchase& purchase);
    void onPurchaseCanceled(const std::optional<services::Purchase>& purchase);
    void onPurchaseFailed(const services::PurchaseFailure& failure);
    void consume(const std::string& productId);
    void onConsumed(const services::Purchase& purchase);
    void onConsumeFailed(const services::PurchaseFailure& failure);
    void stopConsuming();
    void deliver(const services::Purchase& purchase);

    std::vector<services::Product> _products;
    std::string _lastProductId;
    int _attempts = 0;
    bool _startingUp = false;
    bool _loading = false;
    bool _isSupported = false;
};

}  // namespace game
