#include "support/CreatureLevel.h"

namespace {

using support::CreatureLevel;

TEST(NPC, NeverStepsPastItsTargetHoweverLongTheFrame) {
    const struct {
        const char* legend;
        const char* walking;
    } walkers[]{
        {"m floor + thin", "pursue"},
        {"m floor + fat left=3,0.2 startDir=left", "walkOut"},
        {"m floor + anubis tiles=3 sight=0 startDir=left", "walk"},
    };
    for (const auto& [legend, walking] : walkers) {
        SCOPED_TRACE(legend);
        CreatureLevel level{". . . . . m;    S", legend};
        level.send(game::Notification::ACTIVATE_PROTECTION, true);
        level.walk({{2, 1}});
        level.awaitState(walking);
        level.wait(0.1);
        for (int frame = 0; frame < 20; ++frame)
            level.creature()->run(1000);
        EXPECT_NE(level.creature()->stateName(), walking);
        EXPECT_NEAR(level.creature()->component()->x(), 2, 0.1);
    }
}

TEST(NPC, ActsAtOnceOnADeadlineThatPassedDuringAPause) {
    CreatureLevel level{". . . m;S", "m floor + thin"};
    level.walk({{0, 1}});
    level.awaitState("waitBeforePursuit");
    level.step();
    game::Hold hold = level.play().hold(game::GameModule::Reach::Play);
    level.wait(3);
    EXPECT_EQ(level.creature()->stateName(), "waitBeforePursuit");
    hold.reset();
    level.step();
    EXPECT_EQ(level.creature()->stateName(), "pursue");
}

TEST(NPC, IsBackOnTheBoardWhenTheLevelIsReset) {
    CreatureLevel level{". . m;S", "m floor + thin"};
    level.creature()->kill();
    level.play().resetLevel();
    EXPECT_FALSE(level.creature()->isDead());
    EXPECT_EQ(level.creature()->component()->parent(), level.play().level());
    EXPECT_EQ(level.shownIn("blobShadow").size(), 2U);
}

}  // namespace
