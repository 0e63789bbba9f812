#include "game/modules/game/component/creature/Eva.h"

#include "framework/utils/CountdownTimer.h"
#include "support/CreatureLevel.h"

namespace {

using game::Eva;
using game::Notification;
using support::CreatureLevel;
using support::Pace;
using testing::ElementsAre;

constexpr const char* CORRIDOR = "t . . x . e;S .";
const std::string EVA = "t floor -> e; e floor + eva sight=2 attackTiles=5;";

class EvaAtAnyPace : public testing::TestWithParam<Pace> {};
INSTANTIATE_TEST_SUITE_P(, EvaAtAnyPace, testing::Values(Pace::Steady, Pace::Stuttering),
                         testing::PrintToStringParamName());

TEST_P(EvaAtAnyPace, RunsUpDrainsTheScoreAndLeavesWhenThePlayerIsGone) {
    CreatureLevel level{CORRIDOR, EVA + "x floor", GetParam()};
    level.play().setScore(120);
    level.walk({{0, 1}});
    level.until("stealScore");
    EXPECT_EQ(level.play().score(), 70);
    EXPECT_THAT(level.shownIn("dangerMarker"),
                ElementsAre(playtest::Cell{1, 1}, playtest::Cell{0, 1}));
    level.wait(1.4);
    EXPECT_THAT(level.bodies("scoreUpdate"), ElementsAre("0", "120", "70", "20", "0"));

    level.walk({{0, 0}, {1, 0}});
    EXPECT_THAT(level.bodies("stealScore"), ElementsAre("true", "false"));
    level.awaitState("linger");
    EXPECT_EQ(level.creature()->component()->x(), 0);
    level.waitFor("her leaving", [] { return Eva::count() == 0; }, 5);
    EXPECT_TRUE(level.play().npcs().empty());
    EXPECT_TRUE(level.shownIn("dangerMarker").empty());

    level.walk({{0, 0}, {0, 1}});
    EXPECT_EQ(level.creature()->component()->x(), 5) << "the plate summons her again";
    EXPECT_TRUE(level.creature()->component()->visible());
}

TEST(Eva, DrainsAProtectedPlayerButNoCamouflagedOne) {
    CreatureLevel level{CORRIDOR, EVA + "x floor"};
    level.send(Notification::ACTIVATE_PROTECTION, true);
    level.walk({{0, 1}});
    level.until("stealScore");
    level.send(Notification::ACTIVATE_CAMOUFLAGE, true);
    level.waitFor("her leaving", [] { return Eva::count() == 0; });
    EXPECT_THAT(level.bodies("stealScore"), ElementsAre("true", "false"));
}

TEST(Eva, StopsStealingWhenTheLevelIsWonLostOrReset) {
    const std::pair<const char*, void (*)(CreatureLevel&)> endings[]{
        {"won", [](CreatureLevel& level) { level.walk({{1, 2}}); }},
        {"killed", [](CreatureLevel& level) { level.player().kill(); }},
        {"out of time", [](CreatureLevel& level) { level.play().timer()->setTime(0.1); }},
        {"reset", [](CreatureLevel& level) { level.play().resetLevel(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        CreatureLevel level{"t E . . . e;o;S", EVA};
        level.play().setScore(1000);
        level.walk({{0, 2}});
        level.until("stealScore");
        end(level);
        level.waitFor("the end", [&] { return !level.play().isPlaying() || Eva::count() == 0; }, 2);
        const int score = level.play().score();
        level.wait(3);
        EXPECT_EQ(level.play().score(), score);
        EXPECT_THAT(level.bodies("stealScore"), ElementsAre("true", "false"));
    }
}

TEST(Eva, WaitsWhereTorchesLieAndRunsOnWhenTheyAreGone) {
    CreatureLevel level{CORRIDOR, "t floor -> e; e floor + eva sight=1 attackTiles=5; x floor"};
    level.walk({{0, 1}});
    // Thrown, it would hit her first.
    level.send(Notification::INIT_TORCH, framework::NoBody{}, nullptr, false);
    game::Torch* torch = level.player().currentTorch();
    for (const int x : {2, 3})
        level.tile(x, 1).torches.put(torch, torch);
    level.awaitState("waitAtTorch");
    level.wait(2);
    EXPECT_EQ(level.creature()->stateName(), "waitAtTorch");
    EXPECT_EQ(roundHalfUp(level.creature()->component()->x()), 3);
    for (const int x : {2, 3})
        level.tile(x, 1).torches.remove(torch);
    level.awaitState("attack", 3);
}

TEST(Eva, IsSentOffByTorchesPitsAndSpikes) {
    for (const std::string trap :
         {"x floor", "x trapdoor activated", "x spikes activated inDuration=0.1 outDuration=500"}) {
        SCOPED_TRACE(trap);
        CreatureLevel level{CORRIDOR, EVA + trap};
        level.walk({{0, 1}});
        if (trap == "x floor") {
            level.until("stealScore");
            level.throwTorch({2, 1});
        }
        level.awaitState("teleport", 3);
        level.wait(0.4);
        EXPECT_EQ(Eva::count(), 0);
    }
}

TEST(Eva, NeverReturnsOnceTheBallHasRunHerOver) {
    CreatureLevel level{"t . . . . e . b;S p",
                        EVA + "p floor -> b; b ball dir=left timePerTile=0.15"};
    level.walk({{0, 1}, {0, 0}, {1, 0}});
    level.awaitState("dead");
    level.wait(3);
    EXPECT_TRUE(level.shownIn("dangerMarker").empty());
    level.walk({{0, 0}, {0, 1}});
    EXPECT_EQ(level.play().npcs().size(), 1U);
    EXPECT_TRUE(level.creature()->isDead());
}

}  // namespace
