/*
 * Adds a Game as its child, which boots once on stage.
 */
#include "game/Main.h"

#include "game/Game.h"

namespace game {

Main::Main() {
    addChild(make<Game>());
}

}  // namespace game
