/*
 * Books one power-up and its price in the progression, then plays the sounds, logs the event and
 * notifies. Both notifications come last, so their listeners find the new count and gold already
 * in place.
 */
#include "game/controller/BuyPowerUpCommand.h"

#include "game/Notification.h"
#include "game/model/FlurryProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/sound/Sound.h"

namespace game {
namespace {

std::string_view soundOf(PowerUpType type) {
    switch (type) {
    case PowerUpType::TORCHES: return Sound::TORCH_BURN;
    case PowerUpType::CAMOUFLAGE: return Sound::BANDAGES_USE;
    case PowerUpType::MUMMY: return Sound::SMALL_MUMMY_WHISTLE;
    case PowerUpType::PROTECTION: return Sound::PROTECTION;
    case PowerUpType::HOURGLASS: return Sound::TIME_REMINDER;
    }
    // A type without a case above yields an empty name, which execute passes on to Sound::play.
    return {};
}

}  // namespace

void BuyPowerUpCommand::execute(PowerUpOrder order, Object*) {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    const std::string key{keyOf(order.type)};
    // The count is returned by reference, so this raises the stock itself.
    ++player.progression().count(order.type);
    player.progression().gold -= order.gold;
    player.addGoldSpending(key, order.gold);

    Sound::play(soundOf(order.type));
    Sound::play(Sound::PICKUP_COIN);
    FlurryProxy::instance()->logEvent("buyPowerUp", {{"type", key}});
    sendNotification(Notification::POWER_UP_ADDED, {order.type, 1});
    sendNotification(Notification::GOLD_UPDATED, -order.gold);
}

}  // namespace game
