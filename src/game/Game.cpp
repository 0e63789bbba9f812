/*
 * Starts the core with StartupCommand, once, when the sprite reaches the stage it hands over.
 */
#include "game/Game.h"

#include "game/controller/StartupCommand.h"
#include "platform/runtime/Stage.h"

namespace game {

Game::Game() {
    onAddedToStage.once({this, &Game::boot});
}

void Game::boot() {
    framework::Core::getInstance()->startup<StartupCommand>(&runtime::stage(), this);
}

}  // namespace game
