/*
 * Logs the use, then lowers the level's counts and, when no free one is left, the player's stock.
 */
#include "game/controller/UsePowerUpCommand.h"

#include "game/model/FlurryProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"

namespace game {

void UsePowerUpCommand::execute(PowerUpType type, Object*) {
    FlurryProxy::instance()->logEvent("usePowerUp", {{"type", std::string{keyOf(type)}}});
    const auto takeOne = [](int& count) { count = std::max(count, 1) - 1; };
    LevelVO& level = *LevelProxy::instance()->currentLevel();
    takeOne(level.count(type));
    // From 1 the free count drops to 0 and the stock stays; from 0 it drops to -1 and the stock
    // pays.
    if (--level.defaultCount(type) < 0) {
        takeOne(PlayerInfoProxy::instance()->progression().count(type));
    }
}

}  // namespace game
