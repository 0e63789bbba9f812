#include "support/CreatureLevel.h"

namespace {

using game::Notification;
using support::CreatureLevel;
using support::Pace;

// The player starts out of sight, below the left end of the mummy's corridor.
constexpr const char* CORRIDOR = ". . x . m;S .";
const std::string MUMMY = "m floor + thin attackTiles=4 pursuitTiles=6;";

/// Steps into the corridor until he is seen, and hides where he will not be seen from there.
void lure(CreatureLevel& level) {
    level.walk({{0, 1}});
    level.awaitState("waitBeforePursuit", 2);
    level.walk({{0, 0}, {1, 0}});
}

class ThinMummyAtAnyPace : public testing::TestWithParam<Pace> {};
INSTANTIATE_TEST_SUITE_P(, ThinMummyAtAnyPace, testing::Values(Pace::Steady, Pace::Stuttering),
                         testing::PrintToStringParamName());

TEST_P(ThinMummyAtAnyPace, RunsToWhereItSawThePlayerAndThenTeleportsHome) {
    CreatureLevel level{CORRIDOR, MUMMY + "x floor", GetParam()};
    const scene::Node& mummy = *level.creature()->component();
    level.onStep.add([&] { ASSERT_GE(mummy.x(), 0); });
    lure(level);
    level.awaitState("linger");
    EXPECT_EQ(mummy.x(), 0);
    EXPECT_EQ(level.tile(0, 1).gameObjects.length(), 1);
    level.awaitState("teleport", 4.5);
    level.awaitState("wait", 1);
    EXPECT_EQ(mummy.x(), 4);
    EXPECT_TRUE(mummy.visible());
    EXPECT_TRUE(level.tile(0, 1).gameObjects.empty());
    EXPECT_FALSE(level.player().isDead());
}

TEST_P(ThinMummyAtAnyPace, FollowsThePlayerDownItsLineAndKills) {
    CreatureLevel level{". . . . . m;    S", MUMMY, GetParam()};
    level.walk({{2, 1}});
    level.awaitState("waitBeforePursuit", 2);
    level.awaitState("pursue");
    level.walk({{0, 1}});
    level.awaitState("fight");
    EXPECT_TRUE(level.player().isDead());
    level.until("playerDied");
    EXPECT_EQ(level.creature()->stateName(), "nix");
}

TEST(ThinMummy, SeesNeitherTooFarNorThroughWallsAndGaps) {
    CreatureLevel level{"a . . . S # b;;        c",
                        "a floor + thin attackTiles=3; b floor + thin; c floor + thin"};
    level.wait(2);
    for (const auto& mummy : level.play().npcs())
        EXPECT_EQ(mummy->stateName(), "wait");
    level.walk({{3, 2}});
    level.until("playerDied");
}

TEST(ThinMummy, GivesUpWhenItsBudgetIsSpent) {
    CreatureLevel level{". . . . m;S", "m floor + thin pursuitTiles=2"};
    level.walk({{0, 1}});
    level.awaitState("linger");
    EXPECT_NEAR(level.creature()->component()->x(), 2.45, 0.1);
    level.wait(3.5);
    EXPECT_EQ(level.creature()->stateName(), "linger") << "although the player is in plain view";
}

TEST(ThinMummy, MissesACamouflagedPlayerAndCannotHarmAProtectedOne) {
    CreatureLevel level{CORRIDOR, MUMMY + "x floor"};
    level.send(Notification::ACTIVATE_CAMOUFLAGE, true);
    level.walk({{0, 1}, {4, 1}, {1, 1}});
    EXPECT_EQ(level.creature()->stateName(), "wait");
    level.send(Notification::ACTIVATE_PROTECTION, true);
    level.send(Notification::ACTIVATE_CAMOUFLAGE, false);
    level.awaitState("linger");
    EXPECT_EQ(level.creature()->component()->x(), 1);
    EXPECT_FALSE(level.player().isDead());
}

TEST(ThinMummy, WaitsAtAShutWayUntilItOpens) {
    CreatureLevel level{CORRIDOR, MUMMY + "x floor", Pace::Stuttering};
    lure(level);
    level.tile(2, 1).blocking = true;
    level.awaitState("waitAtBlocker");
    level.wait(2);
    EXPECT_NEAR(level.creature()->component()->x(), 3, 0.15);
    level.tile(2, 1).blocking = false;
    level.awaitState("linger");
    EXPECT_EQ(level.creature()->component()->x(), 0);
}

TEST(ThinMummy, DiesOfPitsSpikesAndTheBall) {
    const std::pair<const char*, const char*> traps[]{
        {CORRIDOR, "x trapdoor activated"},
        {CORRIDOR, "x spikes activated inDuration=0.1 outDuration=500"},
        {"t . . . m . b;S", "t floor -> b; b ball dir=left timePerTile=0.4"},
    };
    for (const auto& [board, legend] : traps) {
        SCOPED_TRACE(legend);
        CreatureLevel level{board, MUMMY + legend};
        level.walk({{0, 1}});
        level.wait(0.1);
        level.walk({{0, 0}});
        level.awaitState("dead");
        level.wait(1);
        EXPECT_TRUE(level.creature()->isDead());
        EXPECT_FALSE(level.creature()->component()->parent());
        EXPECT_EQ(level.shownIn("blobShadow").size(), 1U) << "the player's";
    }
}

TEST(ThinMummy, BurnsOnceForTwoTorchesAndSurvives) {
    CreatureLevel level{". . m;S . .", MUMMY};
    level.throwTorch({2, 1});
    level.awaitState("burn", 1);
    const int lit = runtime::now();
    level.throwTorch({2, 1});
    level.awaitState("pursue");
    EXPECT_NEAR(runtime::now() - lit, 8000, 100);
    EXPECT_FALSE(level.creature()->isDead());
    EXPECT_THAT(level.shownIn("torch"), testing::IsEmpty());
}

TEST(ThinMummy, StaysVisibleWhenATorchCutsItsTeleportShort) {
    CreatureLevel level{CORRIDOR, MUMMY + "x floor"};
    lure(level);
    level.awaitState("teleport");
    level.wait(0.1);
    level.creature()->hitByTorch(*make<game::TorchVO>());
    EXPECT_TRUE(level.creature()->component()->visible());
}

TEST(ThinMummy, HarmsNoOneWhileItTeleports) {
    // Its budget ends as it enters the last tile, so that it lingers there without looking out.
    CreatureLevel level{CORRIDOR, "m floor + thin attackTiles=4 pursuitTiles=4; x floor"};
    lure(level);
    level.walk({{0, 0}});
    level.awaitState("teleport", 6);
    level.walk({{0, 1}});
    level.awaitState("wait", 1);
    EXPECT_FALSE(level.player().isDead());
}

TEST(ThinMummy, AdoresADecoyForAsLongAsThatLasts) {
    CreatureLevel level{CORRIDOR, MUMMY + "x floor"};
    level.walk({{0, 1}});
    level.send(Notification::ACTIVATE_SMALL_MUMMY, true);
    level.walk({{0, 0}});
    level.awaitState("love");
    EXPECT_EQ(level.creature()->component()->x(), 1);
    level.waitFor("the decoy's end", [&] { return !level.tile(0, 1).smallMummy; });
    EXPECT_THAT(level.creature()->stateName(), testing::AnyOf("love", "linger"));
    level.awaitState("linger", 0.1);
}

TEST(ThinMummy, StopsShortOfADecoyDroppedJustAheadOfIt) {
    CreatureLevel level{". . . . . . m;S", "m floor + thin attackTiles=6 pursuitTiles=10"};
    const scene::Node& mummy = *level.creature()->component();
    level.walk({{0, 1}});
    level.awaitState("pursue", 5);
    // Past the middle of the tile before the player's, so that the tile to stop on lies behind.
    level.waitFor("the mummy close by", [&] { return mummy.x() < 0.95; });
    level.send(Notification::ACTIVATE_SMALL_MUMMY, true);
    level.awaitState("love", 1);
    EXPECT_EQ(mummy.x(), 1);
    EXPECT_FALSE(level.player().isDead());
}

TEST(SmallMummy, HoldsAPlateDownUntilItsTimeIsUp) {
    CreatureLevel level{"S t . b", "t floor -> b; b blocker activated flipFlop"};
    level.walk({{1, 0}});
    level.send(Notification::ACTIVATE_SMALL_MUMMY, true);
    level.walk({{0, 0}});
    level.wait(2);
    EXPECT_FALSE(level.tile(3, 0).blocking);
    level.waitFor("the decoy's end", [&] { return !level.tile(1, 0).smallMummy; });
    level.wait(1);
    EXPECT_TRUE(level.tile(3, 0).blocking);
}

}  // namespace
