/*
 * Steers a running game by taps on whatever the screen shows at that moment. The helpers look
 * controls up by name through playtest::screen::find and act on reachable ones only, so something
 * covered or off the screen counts as absent. The long one, findWayBackToMap, alternates between
 * leaving the present screen and trying to open a level's panel, and one deadline covers both
 * loops.
 */
#include "whole/Navigation.h"

#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "playtest/Screen.h"

namespace whole {

namespace {

using namespace game;
using playtest::Game;

/// Longer than the end scene with a change of screens on either side.
constexpr int WAY_BACK_SECONDS = 150;

// The order of the names is the priority: a later name is tried only if no sighting of the earlier
// ones is reachable. False means that nothing was tapped.
bool tapFirstOf(Game& game, std::span<const std::string> names) {
    for (const std::string& name : names) {
        for (const auto& seen : playtest::screen::find(name)) {
            if (!seen.reachable) continue;
            game.tap(seen.centre);
            return true;
        }
    }
    return false;
}

// The tag's number is the size so far plus one, so three levels give LEVEL 1 to LEVEL 3.
std::vector<std::string> allTags() {
    std::vector<std::string> tags;
    while (tags.size() < GameDataProxy::instance()->getLevelIDs().size())
        tags.push_back(tagOf(std::ssize(tags) + 1));
    return tags;
}

// An open panel with a close button counts as not open, which makes reachMap close it first.
bool mapIsOpen(const Game& game) {
    return game.module() == ModuleName::MAP && game.curtainIsUp() && canTap("gold_icon") &&
           !game.shows("button_close");
}

}  // namespace

runtime::Options smallScreen() {
    auto options = runtime::Options::forTests();
    options.width = 568;
    options.height = 320;
    return options;
}

std::string tagOf(int level) {
    return fmt::format("LEVEL {}", level);
}

bool canTap(const std::string& name) {
    return std::ranges::any_of(playtest::screen::find(name),
                               &playtest::screen::Sighting::reachable);
}

void goToMap(Game& game) {
    game.tap("start_button");
    game.awaitModule(ModuleName::MAP, 60);
}

void giveUp(Game& game) {
    game.tap("powerup_pause");
    game.tap("back_to_map");
    game.awaitModule(ModuleName::MAP, 60);
}

void winAtOnce(Game& game) {
    const LevelProxy& level = *LevelProxy::instance();
    // Activates the start tile once for each activator the level counts, which stands in for
    // walking over the plates. This must come before the end tile is entered.
    for (int plate = 0; plate < level.activators(); ++plate)
        GameModule::instance()->activateTile(*level.startTile());
    GameModule::instance()->tileEntered(*level.endTile(), *Player::instance());
    game.until("levelCompleted");
}

void findWayBackToMap(Game& game) {
    const std::vector<std::string> waysOut{"back_to_map", "button_close",  "game_map",
                                           "wait",        "powerup_pause", "start_button"};
    const std::vector<std::string> tags = allTags();
    // The clock counts milliseconds: 150 seconds become 150000.
    const double deadline = runtime::preciseNow() + WAY_BACK_SECONDS * 1000;
    const auto giveUpAtDeadline = [&](const char* what) {
        if (runtime::preciseNow() < deadline) return;
        throw playtest::Failure(fmt::format("dead screen: {} in {}", what, game.state()));
    };

    const auto reachMap = [&] {
        while (!mapIsOpen(game)) {
            giveUpAtDeadline("no way out");
            // A tap anywhere ends the credits and the counting of the score.
            if (!tapFirstOf(game, waysOut)) game.tap(Point{runtime::stage().width() / 2, 1});
            game.wait(1);
        }
    };
    // A level's panel opens, or without lives the one that offers some.
    while (game.module() != ModuleName::MAP || !(canTap("play") || canTap("button_buy_life"))) {
        giveUpAtDeadline("no level can be chosen");
        reachMap();
        // With no tag in reach, the map is dragged sideways so that the next round may find one.
        if (!tapFirstOf(game, tags)) game.drag({200, 150}, {500, 150}, 0.3);
        game.wait(2.5);
    }
    // The loop ends with a panel open, so this closes it again.
    reachMap();
    if (Globals::isPaused()) throw playtest::Failure("the map is paused");
}

}  // namespace whole
