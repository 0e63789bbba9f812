/*
 * Plays every level in order in a single game, from the first start to the end scene. Each round
 * taps play, waits for the level, runs its script through solve and taps next, which leads to the
 * map or, after the last level, to the extro. Progress carries over between rounds, so the checks
 * at the end see what the whole run gathered.
 */
#include "game/model/GameDataProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "platform/runtime/Files.h"
#include "playtest/Script.h"
#include "support/OnlineGame.h"
#include "whole/Navigation.h"

#include <gmock/gmock.h>

#include <iostream>

namespace whole {
namespace {

using namespace game;

/// Plays a level's own script, less the command that would jump into it.
void solve(playtest::Game& game, int level) {
    const std::string file =
        fmt::format("{}/tests/play/levels/{:02}.play", TOMBSTEP_SOURCE_DIR, level);
    const auto text = runtime::readFile(file);
    if (!text) throw playtest::Failure("cannot read " + file);
    // The added line break lets a level command on the very first line be found too. "level 3"
    // becomes "#level 3"; without such a command, find gives npos, plus one is 0, and substr takes
    // the "#" off again.
    std::string script = "\n" + toText(*text);
    script.insert(script.find("\nlevel ") + 1, "#");
    playtest::runScript(game, script.substr(1), file, std::cout);
}

TEST(Campaign, LeadsFromAFirstStartToTheEndScene) {
    support::OnlineGame game;
    game.awaitStartScreen();
    goToMap(game);
    game.tap(tagOf(1));

    const auto levels = GameDataProxy::instance()->getLevelIDs();
    for (int level = 1; level <= std::ssize(levels); ++level) {
        game.tap("play");
        game.awaitModule(ModuleName::GAME, 60);
        ASSERT_EQ(PlayerInfoProxy::instance()->currentLevelIndex(), level - 1);
        solve(game, level);
        game.tap("next");
        game.awaitModule(level < std::ssize(levels) ? ModuleName::MAP : ModuleName::EXTRO, 60);
    }
    game.awaitModule(ModuleName::MAP, 120);
    findWayBackToMap(game);

    const PlayerProgressionVO& progression = PlayerInfoProxy::instance()->progression();
    EXPECT_EQ(progression.lifes, progression.slots);
    EXPECT_EQ(progression.levelInfo.size(), levels.size());
    for (const std::string& id : levels)
        EXPECT_EQ(game.server.records().highscores(id, 10).size(), 1) << id;
}

}  // namespace
}  // namespace whole
