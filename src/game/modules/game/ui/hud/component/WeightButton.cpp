/*
 * Drops the carried weight onto the player's current tile, clears it from the player and takes the
 * button off its parent. Without a player, a weight or a free tile, a tap does no more than the
 * base class's handling.
 */
#include "game/modules/game/ui/hud/component/WeightButton.h"

#include "game/model/vo/WeightVO.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/extra/BaseExtra.h"
#include "game/view/ui/ButtonFlash.h"

namespace game {

WeightButton::WeightButton() : HudButton("powerup_weight") {
    _flash->maxAlpha = 0.7;
}

void WeightButton::onTapped() {
    HudButton::onTapped();
    Player* player = Player::instance();
    if (!player || !player->currentWeight()) return;
    ElementVO* tile = player->currentTile();
    if (!tile || tile->extraAs<WeightVO>()) return;

    player->currentWeight()->element->drop(*tile);
    player->setCurrentWeight(nullptr);
    if (parent()) parent()->removeChild(this);
}

}  // namespace game
