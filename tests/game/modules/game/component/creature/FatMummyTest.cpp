#include "support/CreatureLevel.h"

namespace {

using game::Notification;
using playtest::Cell;
using support::CreatureLevel;
using support::Pace;

class FatMummyAtAnyPace : public testing::TestWithParam<Pace> {};
INSTANTIATE_TEST_SUITE_P(, FatMummyAtAnyPace, testing::Values(Pace::Steady, Pace::Stuttering),
                         testing::PrintToStringParamName());

TEST_P(FatMummyAtAnyPace, WalksItsArmsInTurnAsFarAsEachAllows) {
    // Up ends at a gap, right at its length and left at a wall; down has no tile at all.
    CreatureLevel level{"    .;# . f . . .;;S",
                        "f floor + fat up=3,0.2 right=2,0.2 down=2,0.2 left=4,0.2", GetParam()};
    const scene::Node& mummy = *level.creature()->component();
    level.onStep.add([&] { ASSERT_LE(mummy.x(), 4.0001); });
    std::vector<Cell> ends;
    for (int arm = 0; arm < 3; ++arm) {
        level.awaitState("waitAtStart");
        level.awaitState("waitAtWaypoint");
        ends.push_back({roundHalfUp(mummy.x()), roundHalfUp(mummy.z())});
    }
    std::ranges::rotate(ends, std::ranges::find(ends, Cell{2, 3}));
    EXPECT_THAT(ends, testing::ElementsAre(Cell{2, 3}, Cell{4, 2}, Cell{1, 2}));
}

TEST(FatMummy, KillsOnTouchUnlessThePlayerIsShielded) {
    CreatureLevel level{"S . f . .", "f floor + fat"};
    for (const auto& shield :
         {Notification::ACTIVATE_CAMOUFLAGE, Notification::ACTIVATE_PROTECTION}) {
        level.send(shield, true);
        EXPECT_TRUE(level.walk({{4, 0}, {0, 0}}));
        level.send(shield, false);
    }
    level.walk({{4, 0}});
    EXPECT_TRUE(level.player().isDead());
    EXPECT_EQ(level.creature()->stateName(), "fight");
}

TEST(FatMummy, WaitsForATorchToBurnOut) {
    CreatureLevel level{". . . . f;  S", "f floor + fat left=4,0.2 startDir=left"};
    level.awaitState("waitAtStart");
    level.throwTorch({1, 1});
    level.awaitState("waitAtTorch");
    EXPECT_NEAR(level.creature()->component()->x(), 2, 0.1);
    level.waitFor("the torch's end", [&] { return level.tile(1, 1).torches.empty(); });
    EXPECT_EQ(level.creature()->stateName(), "waitAtTorch");
    level.awaitState("walkOut", 0.5);
}

TEST(FatMummy, BurstsWithinASecondOfATorchButIgnoresTheBall) {
    CreatureLevel level{". . f . b;S t", "f floor + fat; t floor -> b; b ball dir=left"};
    level.walk({{1, 0}});
    level.wait(2);
    EXPECT_FALSE(level.creature()->isDead());
    level.throwTorch({2, 1});
    level.awaitState("burn", 1);
    level.wait(0.7);
    EXPECT_FALSE(level.creature()->isDead());
    level.wait(0.4);
    EXPECT_TRUE(level.creature()->isDead());
    EXPECT_TRUE(level.walk({{1, 1}, {3, 1}}));
}

}  // namespace
