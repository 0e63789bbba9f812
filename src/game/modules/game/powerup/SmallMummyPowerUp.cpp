/*
 * Starts a decoy on the player's current tile, and does nothing when `active` is false or no
 * player exists.
 */
#include "game/modules/game/powerup/SmallMummyPowerUp.h"

#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/creature/SmallMummy.h"

namespace game {

void SmallMummyPowerUp::execute(bool active, Object*) {
    if (active && Player::instance()) make<SmallMummy>()->init(*Player::instance()->currentTile());
}

}  // namespace game
