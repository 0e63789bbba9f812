#pragma once

#include "game/Notification.h"
#include "playtest/Game.h"

/// Ways through the screens that the tests of the whole game share. Each throws a
/// playtest::Failure where the game does not follow.
namespace whole {

using game::ModuleName;

/// For tests that do not depend on the size: the smallest pictures load and draw much faster.
runtime::Options smallScreen();

/// The text on a level's tag on the map.
std::string tagOf(int level);
/// Whether a touch would reach something that shows this texture, text key or text.
bool canTap(const std::string& name);

/// From the start screen.
void goToMap(playtest::Game& game);
/// From a running level, by way of the pause panel.
void giveUp(playtest::Game& game);
/// Opens the exit and enters it, wherever the explorer stands.
void winAtOnce(playtest::Game& game);

/// From any state at all, and by touches alone: closes panels, leaves the level, and then shows
/// that the map still answers. A dead screen fails this.
void findWayBackToMap(playtest::Game& game);

}  // namespace whole
