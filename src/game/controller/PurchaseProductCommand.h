#pragma once

#include "framework/mvc/core/AdvancedCommand.h"
#include "game/Notification.h"
#include "platform/services/Store.h"

namespace ostrelui3d {
class Text;
}

namespace game {

/// Carries one purchase from the shop to the gold, with the interface blocked meanwhile. Ends in
/// PURCHASE_ENDED; at once, without asking the store, when no payment report could be kept, for
/// want of room in its list or of room on the disk for the saves that the sale needs.
class PurchaseProductCommand final : public framework::AdvancedCommand<services::Product> {
public:
    void execute(services::Product product, Object* sender) override;
    void dispose() override;

private:
    /// Ends at once, without asking the store.
    void refuse(PurchaseOutcome outcome);
    /// Gives the disk back the room taken for a sale that was not made.
    static void releaseRooms();
    void blockInterface();
    void unblockInterface();
    void onSuccess(const services::Purchase* purchase);
    void onFailed(const services::PurchaseFailure* failure);
    void onCanceled();
    void creditGold();

    std::string _productId;
    services::Purchase _purchase;
    Ref<ostrelui3d::Text> _pleaseWait;
};

}  // namespace game
