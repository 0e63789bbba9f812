/*
 * Plays the same round of map and level fifty times and expects the last round to leave behind
 * exactly what the second one left. A census is taken twice a round, once after the map has gone
 * and once after the level, so a failure shows which kind of thing grew and on leaving which
 * screen. Another test, built only with the address sanitizer, leaks on purpose in a child process
 * and expects the report.
 */
#include "framework/utils/Thread.h"
#include "game/Globals.h"
#include "game/model/PlayerInfoProxy.h"
#include "platform/audio/Channel.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"
#include "support/OnlineGame.h"
#include "whole/Navigation.h"

#include <gmock/gmock.h>

namespace whole {
namespace {

using namespace game;

constexpr int BUSIEST_LEVEL = 30;

std::map<std::string, std::size_t> census() {
    const runtime::Stage& stage = runtime::stage();
    return {{"objects", Object::liveCount()},
            {"tweens", tween::activeCount()},
            {"timers", runtime::Timer::runningCount()},
            {"notification listeners", framework::Core::getInstance()->listenerCount()},
            {"stage listeners", stage.onEnterFrame.size() + stage.onPointer.size() +
                                    stage.onActivate.size() + stage.onDeactivate.size() +
                                    display::classicStage().onMouse.size()},
            {"run-list entries", Globals::thread()->runListSize()},
            {"GPU objects", gpu::liveObjects()},
            {"sound channels", audio::playingChannels()}};
}

TEST(Leaks, FiftyRoundsOfMapAndLevelLeaveNothingBehind) {
    support::OnlineGame game{smallScreen()};
    game.enterLevel(BUSIEST_LEVEL);
    giveUp(game);

    game.frameMilliseconds = [] { return 50; };
    // Counted behind the curtain, once a screen has gone: whatever is there then was left behind.
    const auto leaveBy = [&](const std::string& button) {
        game.tap(button);
        const std::size_t before = game.bodies("moduleDeactivated").size();
        game.waitFor("the screen to go",
                     [&] { return game.bodies("moduleDeactivated").size() > before; });
        game.wait(2.8);
        return census();
    };
    const auto playRound = [&] {
        // Alike in every round, or the ambience would blur the counts.
        runtime::clock().chance.seed(1);
        PlayerInfoProxy::instance()->addLife(1);
        game.tap(tagOf(BUSIEST_LEVEL));
        const auto afterMap = leaveBy("play");
        game.awaitModule(ModuleName::GAME);
        game.tap("powerup_camouflage");
        game.drag({280, 200}, {280, 100}, 2);
        game.tap("powerup_pause");
        const auto afterLevel = leaveBy("back_to_map");
        game.awaitModule(ModuleName::MAP);
        return std::pair{afterMap, afterLevel};
    };
    // The first round is not compared, as it may also make things that are made once and then
    // kept. The loop plays rounds 3 to 49 and the last line round 50, so one object leaked per
    // round would show as a difference of 48.
    playRound();
    const auto second = playRound();
    for (int round = 3; round < 50; ++round)
        playRound();
    EXPECT_EQ(playRound(), second);
}

#if __has_feature(address_sanitizer)
TEST(LeaksDeathTest, TheSanitizerStillReportsALeakOfOurs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto leakInAFrame = [] {
        {
            playtest::Game game{smallScreen()};
            game.awaitStartScreen();
            tween::delayedCall(0, [] {
                // Each knot holds a reference to itself, so its count never falls to zero and it
                // outlives the game.
                struct Knot final : Object {
                    Ref<Knot> self = this;
                };
                for (int count = 0; count < 10; ++count)
                    make<Knot>();
            });
            game.runtime().capture();
        }
        // The game must be gone before this, or its own objects would still be alive at the check.
        // The sanitizer looks for leaks at exit and turns success into a failing status, which
        // EXPECT_DEATH needs.
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_DEATH(leakInAFrame(), "LeakSanitizer: detected memory leaks.*Knot");
}
#endif

}  // namespace
}  // namespace whole
