/*
 * Takes a purchase through reservation, store and credit. execute first reserves disk room, then
 * blocks the interface, listens for the store's three answers and asks the store. One of the
 * handlers later finishes the job, so the product id and the purchase record are kept in members.
 * Each ending sends PURCHASE_ENDED and then calls dispose, which undoes the blocking and the
 * purchase flag; endings without a sale also release the reserved room.
 */
#include "game/controller/PurchaseProductCommand.h"

#include "game/Globals.h"
#include "game/model/DuvantaPayment.h"
#include "game/model/FlurryProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/Localize.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/ProductsProxy.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/styles/TextStyles.h"
#include "ostrelui3d/element/Text.h"
#include "platform/runtime/Stage.h"

namespace game {

void PurchaseProductCommand::execute(services::Product product, Object*) {
    using Self = PurchaseProductCommand;
    _productId = product.id;
    if (!DuvantaPayment::hasRoomForAnother()) return refuse(PurchaseOutcome::Unrecordable);
    // Once the store has charged, the report and the gold must reach the disk: so the room that
    // both will take, at their sizes after the sale, is taken now, and held until then.
    if (!DuvantaPayment::reserveRoomForAnother() ||
        !PlayerInfoProxy::instance()->reserveRoomForPurchase()) {
        return refuse(PurchaseOutcome::Unwritable);
    }
    blockInterface();
    // The listeners are in place before the store is asked, so that even an immediate answer finds
    // them.
    addNotificationListener(Notification::PURCHASE_SUCCESS, {this, &Self::onSuccess});
    addNotificationListener(Notification::PURCHASE_FAILED, {this, &Self::onFailed});
    addNotificationListener(Notification::PURCHASE_CANCELED, {this, &Self::onCanceled});
    // Set before the store's dialog can come up, because AppManager treats going to the background
    // differently during a purchase. dispose clears it.
    Globals::setPurchaseActive(true);
    ProductsProxy::instance()->purchaseProduct(_productId);
    FlurryProxy::instance()->logEvent("purchaseInit", {{"id", _productId}});
}

void PurchaseProductCommand::releaseRooms() {
    for (const std::string_view type :
         {LocalStorageProxy::TYPE_PAYMENT, LocalStorageProxy::TYPE_PLAYER_STATS}) {
        LocalStorageProxy::instance()->release(type);
    }
}

void PurchaseProductCommand::refuse(PurchaseOutcome outcome) {
    // Needed even on refusal: the payment room may already be taken when the one for the player's
    // stats fails. When the report list is full, this runs with nothing reserved by this command.
    releaseRooms();
    sendNotification(Notification::PURCHASE_ENDED, outcome);
    const std::string reason =
        outcome == PurchaseOutcome::Unwritable ? "unwritable" : "unrecordable";
    FlurryProxy::instance()->logEvent("purchaseFailed", {{"id", _productId}, {"reason", reason}});
    dispose();
}

void PurchaseProductCommand::blockInterface() {
    // Without a canvas there is nothing to block. _pleaseWait then stays null, which tells
    // unblockInterface to do nothing.
    if (!Globals::scene2D()) return;
    ostrelui3d::Element& layer = *Globals::scene2D()->uiLayer();
    layer.showBlocker();
    layer.blocker()->setColor(0x1A0000);
    layer.blocker()->setAlpha(0.9);
    layer.blocker()->setBlendMode(display::BlendMode::Multiply);

    _pleaseWait = make<ostrelui3d::Text>(MainTextStyle::instance());
    _pleaseWait->setAlignH(ostrelui3d::HAlign::CENTER);
    _pleaseWait->setAlignV(ostrelui3d::VAlign::CENTER);
    layer.addChild(_pleaseWait);
    _pleaseWait->setText(Localize::apply("please_wait", true));
}

void PurchaseProductCommand::unblockInterface() {
    if (!_pleaseWait) return;
    ostrelui3d::Element& layer = *Globals::scene2D()->uiLayer();
    layer.hideBlocker();
    // The exchange empties the member, so a second call returns early.
    layer.removeChild(std::exchange(_pleaseWait, nullptr), true);
}

void PurchaseProductCommand::onSuccess(const services::Purchase* purchase) {
    // Copied because creditGold may run long after this dispatch, when the pointer may no longer
    // hold.
    _purchase = *purchase;
    if (Globals::isIOS()) {
        // The store's dialog still covers the game there.
        runtime::stage().onActivate.add({this, &PurchaseProductCommand::creditGold});
    } else {
        creditGold();
    }
    FlurryProxy::instance()->logEvent("purchaseSuccess", {{"id", _productId}});
}

void PurchaseProductCommand::creditGold() {
    // The value is looked up by the id in the store's record, not by the id that was ordered.
    const int gold = ProductsProxy::instance()->getProductValue(_purchase.productId);
    // The gold is credited before listeners hear of it. Unlike the other endings, this one does
    // not call releaseRooms, since the room was reserved for this sale's own saves.
    PlayerInfoProxy::instance()->creditPurchase(_purchase, gold);
    sendNotification(Notification::GOLD_UPDATED, gold);
    sendNotification(Notification::PURCHASE_ENDED, PurchaseOutcome::Success);
    Sound::play(Sound::PICKUP_TREASURE_CHEST);
    dispose();
}

void PurchaseProductCommand::onFailed(const services::PurchaseFailure* failure) {
    releaseRooms();
    sendNotification(Notification::PURCHASE_ENDED, PurchaseOutcome::Failed);
    FlurryProxy::instance()->logEvent("purchaseFailed",
                                      {{"id", _productId}, {"reason", failure->errorCode}});
    dispose();
}

// Takes no body, as the store may have given no record.
void PurchaseProductCommand::onCanceled() {
    releaseRooms();
    sendNotification(Notification::PURCHASE_ENDED, PurchaseOutcome::Cancelled);
    FlurryProxy::instance()->logEvent("purchaseCanceled", {{"id", _productId}});
    dispose();
}

void PurchaseProductCommand::dispose() {
    // Drops the handler that onSuccess may have added, so that later activations do not credit the
    // gold again.
    runtime::stage().onActivate.removeAllOf(this);
    unblockInterface();
    // Cleared only after PURCHASE_ENDED has been sent, so its listeners still see the purchase as
    // active.
    Globals::setPurchaseActive(false);
    AdvancedCommand::dispose();
}

}  // namespace game
