/*
 * Books the order in the player's progression, then announces it. LIFE_REFILL goes out before the
 * gold is taken, whereas GOLD_UPDATED and LIFES_UPDATED follow once life, slot and gold are all
 * booked.
 */
#include "game/controller/BuyLifeCommand.h"

#include "game/Notification.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/sound/Sound.h"

namespace game {

void BuyLifeCommand::execute(LifeOrder order, Object*) {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    const bool isSlot = order.type == LifeOrder::Type::SLOT;
    if (isSlot) ++player.progression().slots;
    player.addLife(1);
    if (!isSlot) sendNotification(Notification::LIFE_REFILL);

    Sound::play(Sound::RECEIVE_STAR);
    Sound::play(Sound::PICKUP_COIN);
    player.progression().gold -= order.gold;
    player.addGoldSpending(isSlot ? "slot" : "life", order.gold);
    sendNotification(Notification::GOLD_UPDATED, -order.gold);
    sendNotification(Notification::LIFES_UPDATED);
}

}  // namespace game
