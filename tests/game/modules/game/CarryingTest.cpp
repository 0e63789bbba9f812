/*
 * Checks what the player carries, leaves behind or switches on: weights, decoys, torches, tips and
 * power-ups, and the figures a plate can summon. Most tests draw a small board, act through walks,
 * taps or notifications, and read tiles, figure or recorded notes. Several use a stone that is
 * down only while its plates are held, which makes it visible who or what is holding them.
 */
#include "framework/mvc/core/Core.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/GameDataProxy.h"
#include "game/modules/extro/component/CharLabelComponent.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/component/creature/NPC.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/scene/Material.h"
#include "platform/scene/Scene.h"
#include "support/Level.h"
#include "support/Stick.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using framework::Core;
using support::Level;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<Cell> torchMarks() {
    std::vector<Cell> cells;
    for (const auto& mark :
         MeshBatchManager::instance()->getBatch(BatchID::TORCH_MARKER)->children())
        cells.push_back({toInt(mark->x()), toInt(mark->z())});
    return cells;
}

TEST(Weight, HoldsOneOfTwoPlatesWhileThePlayerHoldsTheOther) {
    Level level{"S w t . t . b", "t floor -> b; b blocker activated flipFlop"};
    const ElementVO& stone = level.tile(6, 0);
    level.walk({{2, 0}});
    // Puts down the weight picked up at x = 1, here on the first plate.
    level.tap("powerup_weight");
    level.walk({{3, 0}});
    // One held plate of two is not enough to lower the stone.
    EXPECT_TRUE(stone.blocking);
    level.walk({{4, 0}});
    EXPECT_FALSE(stone.blocking);
    // To reach the stone he must leave the second plate, and the stone rises again before he gets
    // there.
    EXPECT_FALSE(level.walk({{6, 0}}));

    // Passing the first plate he takes the weight up again, so at x = 4 only his own plate is
    // held.
    level.walk({{2, 0}, {4, 0}});
    EXPECT_TRUE(stone.blocking);
    // Taken up, put down, taken up again.
    EXPECT_THAT(level.bodies("weightCollected"), ElementsAre("{}", "null", "{}"));
}

TEST(Weight, SlowsItsBearerWhoTakesNoSecond) {
    Level level{"S w w . . . . ."};
    support::Stick stick{level};
    // Brings him past the first weight, so that the second stretch is walked under load from start
    // to end.
    stick.hold(90, 0.5);
    const double before = level.player().component()->x();
    stick.hold(90, 0.5);
    // The expected way is 30 * 0.061 / 1.5 = 1.22 cells.
    EXPECT_NEAR(level.player().component()->x() - before, 30 * 0.061 / 1.5, 0.05);
    EXPECT_EQ(level.player().currentAnimationName(), "walkWeight");
    EXPECT_FALSE(level.tile(1, 0).extra);
    EXPECT_TRUE(level.tile(2, 0).extra);
}

TEST(Decoy, HoldsAPlateUntilItVanishes) {
    Level level{"S t . b", "t floor -> b; b blocker activated flipFlop"};
    level.walk({{1, 0}});
    Core::getInstance()->sendNotification(Notification::ACTIVATE_SMALL_MUMMY, true);
    // Crosses the lowered stone and steps back off it, so that it is free to rise when the decoy
    // vanishes.
    EXPECT_TRUE(level.walk({{3, 0}, {2, 0}}));
    level.wait(GameDataProxy::instance()->getSmallMummyDuration());
    EXPECT_TRUE(level.tile(3, 0).blocking);
}

TEST(Decoy, SharesAPlateWithThePlayerWithoutPuttingItsStoneOutOfStep) {
    Level level{"S t . b", "t floor -> b; b blocker activated flipFlop"};
    const ElementVO& stone = level.tile(3, 0);
    level.walk({{1, 0}});
    Core::getInstance()->sendNotification(Notification::ACTIVATE_SMALL_MUMMY, true);
    // He leaves and enters the plate while the decoy stays on it. If each step simply switched the
    // stone, it would now be raised.
    level.walk({{0, 0}, {1, 0}});
    EXPECT_FALSE(stone.blocking);
    level.wait(GameDataProxy::instance()->getSmallMummyDuration());
    // The decoy is gone, but he still stands on the plate.
    EXPECT_FALSE(stone.blocking);
    level.walk({{0, 0}});
    EXPECT_TRUE(stone.blocking);
}

TEST(TorchAiming, MarksWhatIsInReachAndThrowsAtATappedMark) {
    Level level{". # S   . .;    .", "", "powerups: torch=2"};
    level.tap("powerup_torch");
    // To the right the throw carries over the gap to the first floor at x = 4. Downwards it
    // reaches the next cell, and on the left the wall at x = 1 is in the way.
    EXPECT_THAT(torchMarks(), UnorderedElementsAre(Cell{4, 1}, Cell{2, 0}));
    // A second tap breaks off the aiming without using a torch.
    level.tap("powerup_torch");
    EXPECT_TRUE(torchMarks().empty());
    EXPECT_FALSE(level.player().currentTorch());

    level.tap("powerup_torch");
    // Neither cell is marked. Such taps throw nothing and leave the aiming on, so the tap on the
    // mark still works.
    level.tapCell({5, 1});
    level.tapCell({0, 1});
    EXPECT_TRUE(level.bodies("throwTorch").empty());
    level.tapCell({4, 1});
    level.wait(1.5);
    EXPECT_TRUE(torchMarks().empty());
    EXPECT_FALSE(level.tile(4, 1).torches.empty());
    EXPECT_EQ(level.player().currentAnimationName(), "idle");
    EXPECT_TRUE(level.walk({{2, 0}}));
}

TEST(Tip, SpeaksAndPointsAsOftenAsItMayUntilItIsCleared) {
    Level level{"2 S 1 x <", "1 tip id=plates triggerCount=2 -> x <; 2 tip id=clear; x floor"};
    const CharLabelComponent& label = *level.player().helpLabel();
    level.walk({{2, 0}});
    level.wait(0.3);
    EXPECT_TRUE(label.visible());
    EXPECT_THAT(label.text(), testing::HasSubstr("PLATE"));
    EXPECT_TRUE(level.tile(3, 0).tutorialMarker);

    level.walk({{4, 0}});
    // Entering x clears its marker and moves it on to the plate.
    EXPECT_FALSE(level.tile(3, 0).tutorialMarker);
    EXPECT_TRUE(level.tile(4, 0).tutorialMarker) << "the plate was entered from the wrong side";

    // The way to x = 0 crosses tip 1 for the second and last time and ends on the clearing tip.
    // The third visit to tip 1 therefore shows nothing.
    level.walk({{0, 0}, {2, 0}});
    EXPECT_FALSE(label.visible());
    EXPECT_FALSE(level.tile(4, 0).tutorialMarker);
}

TEST(Tip, FloatsAboveTheFigureUntilANewOneReplacesIt) {
    Level level{"S ."};
    CharLabelComponent& label = *level.player().helpLabel();
    label.init("A LONG FIRST LINE", 1, 0, CharLabelComponent::MODE_PLAYER);
    level.wait(0.5);
    const double longLineX = label.x();
    // Shown for 2 s after a delay of 0.5 s: still hidden at 0.25 s, visible at 2.25 s and gone at
    // 2.75 s.
    label.init("SHORT", 2, 0.5, CharLabelComponent::MODE_PLAYER);
    level.wait(0.25);
    EXPECT_FALSE(label.visible());
    level.wait(2);
    EXPECT_TRUE(label.visible());
    const Point head = Globals::scene3D()->camera().project({0, 2.3, 0});
    // Centred over the head, a shorter line begins farther right than a long one, yet still left
    // of the head.
    EXPECT_GT(label.x(), longLineX);
    EXPECT_LT(label.x(), head.x);
    EXPECT_NEAR(label.y(), head.y - 50, 30);
    level.wait(0.5);
    EXPECT_FALSE(label.visible());
}

TEST(PowerUps, LayerTheirLooksAndEndEvenInMidAir) {
    Level level{"S J   .", "J jumppad startDir=right"};
    const scene::Material& look = level.player().component()->material("mat");
    const auto filters = [&] {
        // One digit for each filter, 1 if it is on; only the first five are compared.
        std::string on;
        for (const auto& filter : look.filters)
            on += filter->enabled ? '1' : '0';
        return on.substr(0, 5);
    };
    Core& core = *Core::getInstance();
    EXPECT_EQ(filters(), "10010");
    core.sendNotification(Notification::ACTIVATE_PROTECTION, true);
    EXPECT_EQ(filters(), "10011");
    core.sendNotification(Notification::ACTIVATE_CAMOUFLAGE, true);
    // Camouflage covers the look of the protection, though both are active.
    EXPECT_EQ(filters(), "00110");
    EXPECT_EQ(look.blend, gpu::Blend::Additive);

    level.walk({{1, 0}});
    core.sendNotification(Notification::ACTIVATE_PROTECTION, false);
    EXPECT_FALSE(level.player().protectionActive());
    EXPECT_TRUE(level.player().camouflageActive());
    EXPECT_EQ(filters(), "00110");
    // The filters read the same with and without protection under the camouflage, so the blend
    // mode is what shows that it has ended.
    EXPECT_EQ(look.blend, gpu::Blend::Opaque);
}

TEST(Summons, BringOneEvaAtATime) {
    Level level{"S t     e", "t floor -> e; e floor + eva"};
    // The plate is pressed twice, but the second press brings nobody while the first figure is
    // there.
    level.walk({{1, 0}, {0, 0}, {1, 0}});
    ASSERT_EQ(level.play().npcs().size(), 1U);
    EXPECT_EQ(level.play().npcs().front()->component()->x(), 4);
}

}  // namespace
