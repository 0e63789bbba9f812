#include "framework/utils/CountdownTimer.h"
#include "support/CreatureLevel.h"

namespace {

using game::Notification;
using support::CreatureLevel;
using support::Pace;

double secondsLostIn(CreatureLevel& level, double seconds) {
    const double before = level.play().timer()->restTime();
    level.wait(seconds);
    return before - level.play().timer()->restTime();
}

class AnubisAtAnyPace : public testing::TestWithParam<Pace> {};
INSTANTIATE_TEST_SUITE_P(, AnubisAtAnyPace, testing::Values(Pace::Steady, Pace::Stuttering),
                         testing::PrintToStringParamName());

TEST_P(AnubisAtAnyPace, WalksToAndFroThroughWallsButNotOverGaps) {
    CreatureLevel level{"a # . .   .;;          S",
                        "a floor + anubis tiles=5 sight=1 startDir=right wait1=0.1 wait2=0.1",
                        GetParam()};
    const scene::Node& anubis = *level.creature()->component();
    level.onStep.add([&] { ASSERT_NEAR(anubis.x(), 1.5, 1.5001); });
    std::vector<int> ends;
    for (int walk = 0; walk < 2; ++walk) {
        level.awaitState("walk");
        level.awaitState("lookAround");
        ends.push_back(roundHalfUp(anubis.x()));
    }
    EXPECT_THAT(ends, testing::UnorderedElementsAre(0, 3));
}

TEST(Anubis, DrainsTheCountdownThroughAWallWhileHeSeesThePlayer) {
    CreatureLevel level{". . # a;S", "a floor + anubis sight=3 startDir=left wait1=0.3 wait2=0.3"};
    level.walk({{0, 1}});
    level.awaitState("attack");
    EXPECT_NEAR(secondsLostIn(level, 3), 3 + 12, 2.6);
    EXPECT_THAT(level.shownIn("dangerMarker"),
                testing::ElementsAre(playtest::Cell{1, 1}, playtest::Cell{0, 1}));

    for (const auto& shield :
         {Notification::ACTIVATE_CAMOUFLAGE, Notification::ACTIVATE_PROTECTION}) {
        level.send(shield, true);
        level.wait(0.05);
        EXPECT_NEAR(secondsLostIn(level, 5), 5, 1.1);
        level.send(shield, false);
        level.awaitState("attack");
    }
    EXPECT_FALSE(level.player().isDead());
}

TEST(Anubis, KeepsHisComingWalkOverAnAttack) {
    CreatureLevel level{". a . .;  .;  S",
                        "a floor + anubis tiles=1 sight=1 startDir=right wait1=9"};
    level.walk({{1, 1}});
    level.awaitState("attack");
    level.walk({{1, 0}});
    level.awaitState("walk", 60);
    level.awaitState("lookAround");
    EXPECT_NEAR(level.creature()->component()->x(), 2, 0.11);
}

}  // namespace
