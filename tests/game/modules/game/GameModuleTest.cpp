/*
 * Plays whole levels to check how they are built, won, lost, paused, reset and left. Boards are
 * drawn as text, and the third string of a level sets things such as its time. Results are read
 * from the player's stored records, the countdown, the scene and the notes sent on the way. The
 * tests on leaving request another screen at awkward moments and check that pending work is
 * dropped and objects are freed.
 */
#include "framework/utils/CountdownTimer.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/board/StaticBoard.h"
#include "game/modules/game/component/Player.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "support/Level.h"
#include "support/Stick.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using framework::Core;
using support::Level;
using support::Stick;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One of everything.
const std::string ZOO = "F . E . B . . Z Z;. * d . b . J . r;T . t = o > . . $;R . . p . w c s .;U "
                        "1 u S . . . Q .;M . G . N . e . .";
// Arrows tie a plate to what it works, and a plus sign puts a thing or figure on the floor.
// Between them the entries give plates, traps and figures something to do at the same time.
const std::string ZOO_LEGEND =
    "t floor -> b; u floor -> d; p floor -> R; b blocker activated flipFlop; d trapdoor;"
    "B bird interval=1 turnDir=1 fireRange=1; J jumppad interval=1 turnDir=1; T teleporter -> Q;"
    "Q teleporter + light; R ball dir=right; 1 tip id=plates -> o; M floor + thin attackTiles=1;"
    "G floor + fat; N floor + anubis; e floor + eva";

int lifes() {
    return PlayerInfoProxy::instance()->lifes();
}

void request(const ModuleRequest& screen) {
    Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE, screen);
}

std::string squareBoard(int side) {
    std::string board;
    // The start takes cell 0 and every seventh cell after it gets a c. Cell 0 is tested first,
    // since it is divisible by seven as well. With side 10, cells 7, 14, 21 and so on hold a c,
    // and a semicolon follows cells 9, 19, 29.
    for (int cell = 0; cell < side * side; ++cell)
        board += std::string(cell == 0       ? "S"
                             : cell % 7 == 0 ? "c"
                                             : ".") +
                 (cell % side == side - 1 ? ";" : " ");
    return board;
}

TEST(Completion, StoresScoreBonusAndStarsOnceTheExitIsOpen) {
    Level level{"S E s c r $ o", "", "time: 0:50"};
    // Crosses the exit at x = 1 while it is still closed, collects the four treasures and ends on
    // the plate.
    level.walk({{6, 0}});
    EXPECT_TRUE(level.bodies("levelCompleted").empty());
    // The plate's note must come after the opening, so whoever hears it already finds the exit
    // open.
    const auto opened = std::ranges::find(level.notes(), "exitOpened", &playtest::Note::name);
    EXPECT_NE(
        std::ranges::find(opened, level.notes().end(), "activatorTriggered", &playtest::Note::name),
        level.notes().end());

    level.walk({{0, 0}});
    // The walk aims at x = 0 but ends at the exit, which now takes him.
    EXPECT_EQ(level.cell(), (Cell{1, 0}));
    EXPECT_THAT(level.bodies("treasureCollected"), ElementsAre("1", "2", "3", "4"));
    const PlayerLevelInfoVO result = PlayerInfoProxy::instance()->getPlayedLevels().at(0);
    // The four treasures plus 500 for the plate, 2300 in all.
    EXPECT_EQ(result.baseScore, 100 + 200 + 500 + 1000 + 500);
    EXPECT_NEAR(result.remainingTime, 44.5, 0.5);
    EXPECT_EQ(result.playedTime, 5);
    // The walk may end on either side of a full second, and that second decides between the two
    // bonuses.
    EXPECT_EQ(result.timeBonus, result.remainingTime == 45 ? 900 : 800);
    EXPECT_EQ(result.stars, 3);
}

TEST(Completion, PaysNoBonusBelowTheTreasureGoalAndNothingEndsTheLevelAgain) {
    Level level{"c S o E", "", "time: 0:06"};
    const int before = lifes();
    level.walk({{3, 0}});
    // Neither this nor the six seconds that outlast the countdown may cost a life once the level
    // is completed.
    level.player().kill();
    level.wait(6);
    EXPECT_EQ(PlayerInfoProxy::instance()->getPlayedLevels().at(0).timeBonus, 0);
    EXPECT_EQ(lifes(), before);
    EXPECT_TRUE(level.bodies("timeOver").empty());
}

TEST(Completion, WithoutProgressionLeadsStraightToTheMap) {
    Level level{"S o E"};
    GameModule::setUseProgression(false);
    level.walk({{2, 0}});
    level.until("activateModule", 0.3);
    EXPECT_EQ(level.bodies("activateModule").back(), "\"MapModule\"");
    // Without progression nothing is stored for the level.
    EXPECT_TRUE(PlayerInfoProxy::instance()->getPlayedLevels().empty());
}

TEST(Death, ByAMummyAsTimeRunsOutCostsOneLife) {
    Level level{"S . M", "M floor + fat", "time: 0:05"};
    const int before = lifes();
    // Ends in a fight that is still going on when the five seconds run out.
    level.walk({{2, 0}});
    EXPECT_EQ(level.player().currentAnimationName(), "fightMummy");
    level.until("timeOver");
    level.until("playerDied");
    level.wait(2);
    // Two causes of death, but one life lost and one reason shown, that of the mummy.
    EXPECT_EQ(lifes(), before - 1);
    EXPECT_TRUE(level.shows("death_reason1"));
    EXPECT_FALSE(level.shows("death_reason2"));
}

TEST(Death, TimeRunningOutInMidAirIsNotUndoneByTheLanding) {
    Level level{"S o J   E", "J jumppad startDir=right"};
    level.walk({{2, 0}});
    // Time runs out during the jump. The pad lands him on the opened exit at x = 4, which must
    // neither wake him nor complete the level.
    level.play().timer()->setTime(0.5);
    level.wait(1);
    EXPECT_FALSE(level.player().enabled());
    EXPECT_TRUE(level.bodies("levelCompleted").empty());
}

TEST(Countdown, ObeysModifiersAndAnHourglassThatOutlastsAPause) {
    Level level{"S ."};
    GameModule& play = level.play();
    play.addCountDownMod("a", -3);
    // The same name replaces its earlier value, so the sum is -1 - 0.5 = -1.5 s, kept in
    // milliseconds.
    play.addCountDownMod("a", -1);
    play.addCountDownMod("b", -0.5);
    EXPECT_EQ(play.timer()->timeMod(), -1500);
    play.removeCountDownMod("a");
    EXPECT_EQ(play.timer()->timeMod(), -500);
    play.removeCountDownMod("b");

    Core::getInstance()->sendNotification(Notification::PAUSE_GAME_TIMER, true);
    const double left = play.timer()->currentTime();
    // Taking and releasing a hold must not restart the countdown that the hourglass has stopped.
    play.hold(GameModule::Reach::Play).reset();
    level.wait(1);
    level.wait(2);
    EXPECT_EQ(play.timer()->currentTime(), left);
    Core::getInstance()->sendNotification(Notification::PAUSE_GAME_TIMER, false);
    level.wait(2);
    EXPECT_NEAR(play.timer()->currentTime(), left - 2, 0.6);
}

TEST(Countdown, TurnsTheFogRedWhenTimeIsShort) {
    Level level{"S ."};
    Core::getInstance()->sendNotification(Notification::TIME_CRITICAL);
    // Lets the change of colour run to its end, since the comparison below is exact.
    level.wait(2.3);
    EXPECT_EQ(Globals::scene3D()->clearColor, unpackColor(0xF85121));
}

TEST(Pause, HoldsTheFigureAndTheCountdown) {
    Level level{"S . . . . ."};
    Stick stick{level};
    stick.hold(90, 0.3);
    Hold hold = level.play().hold(GameModule::Reach::Play);
    const Vec3 position = level.player().component()->position();
    const double left = level.play().timer()->currentTime();
    // The stick is pushed throughout the pause, so input has to be held back as well as time.
    stick.hold(90, 2);
    EXPECT_EQ(level.player().component()->position(), position);
    EXPECT_EQ(level.play().timer()->currentTime(), left);
    hold.reset();
    stick.hold(90, 0.3);
    EXPECT_GT(level.player().component()->x(), position.x + 1);
}

TEST(Pause, LastsUntilEveryoneWhoHoldsItHasLetGo) {
    Level level{"S . . . . ."};
    GameModule& play = level.play();
    Hold panel = play.hold(GameModule::Reach::Play);
    Hold alert = play.hold(GameModule::Reach::Play);
    // The new hold is taken before the old one is let go, so the pause has no gap in between.
    panel = play.hold(GameModule::Reach::Play);  // a second panel in place of the first
    const double left = play.timer()->currentTime();
    panel.reset();
    level.wait(1);
    EXPECT_TRUE(Globals::isPaused()) << "one letting go twice does not let go for the other";
    // The panel's hold is already empty, and resetting it again must not use up the alert's.
    panel.reset();
    EXPECT_EQ(play.timer()->currentTime(), left);
    EXPECT_FALSE(level.walk({{2, 0}}));

    {
        // Moving leaves alert empty; the pause now depends on handedOn and ends with this block.
        const Hold handedOn = std::move(alert);
        EXPECT_TRUE(Globals::isPaused()) << "handed on, it goes on holding";
    }
    EXPECT_FALSE(Globals::isPaused()) << "and lets go at its end";
    EXPECT_TRUE(level.walk({{2, 0}}));
    EXPECT_LT(play.timer()->currentTime(), left);

    alert = play.hold(GameModule::Reach::Play);
    play.resetLevel();
    level.wait(1);
    EXPECT_TRUE(Globals::isPaused()) << "a fresh start does not let go for anyone";
    // The reset has put him back at the start although the pause goes on.
    EXPECT_EQ(level.cell().x, 0);
    alert.reset();
    EXPECT_TRUE(level.walk({{1, 0}}));
}

TEST(Pause, SparesWhoStandsOnRisenSpikesUntilItEnds) {
    Level level{"S x", "x spikes activated outDuration=99"};
    Hold hold = level.play().hold(GameModule::Reach::Play);
    // Placed there directly, since walking is impossible during a hold. The spikes strike on the
    // first step after it.
    level.player().setPos(1, 0);
    level.wait(1);
    EXPECT_FALSE(level.player().isDead());
    hold.reset();
    level.step();
    EXPECT_TRUE(level.player().isDead());
}

TEST(ResetLevel, PutsEverythingBackForAnotherTry) {
    Level level{"E S w o c t d", "t floor -> d; d trapdoor"};
    // On the way he takes the weight and the treasure and triggers both plates, the last of which
    // opens the door he falls through.
    level.walk({{6, 0}});
    level.until("playerDied");
    level.play().resetLevel();
    level.wait(1.5);
    EXPECT_EQ(level.play().score(), 0);
    EXPECT_FALSE(level.tile(6, 0).activated);
    EXPECT_TRUE(level.tile(2, 0).extra);

    EXPECT_TRUE(level.walk({{0, 0}, {4, 0}}));
    level.walk({{0, 0}});
    level.until("levelCompleted");
    // 500 for the plate and 200 for the treasure, collected afresh and with nothing added from the
    // first try.
    EXPECT_EQ(level.play().score(), 700);
}

TEST(LevelBuild, WorksOnEveryProfileAndMergesTheFloor) {
    using gpu::Profile;
    // Refuses no profile, then the best, then the two best. Only the last case leaves the
    // constrained one, which does without rotation in the treasure batch and without the vignette.
    for (const std::vector<Profile>& refused :
         {std::vector<Profile>{}, {Profile::Extended}, {Profile::Extended, Profile::Baseline}}) {
        auto options = runtime::Options::forTests();
        options.refusedProfiles = refused;
        Level level{ZOO, ZOO_LEGEND, "", options};
        const bool constrained = refused.size() == 2;
        EXPECT_EQ(Globals::isConstrainedProfile(), constrained);
        EXPECT_EQ(MeshBatchManager::instance()->getBatch("treasure1")->hasRotation(), !constrained);
        EXPECT_EQ(Globals::scene3D()->getChildByName("vignetteQuad") != nullptr, !constrained);
        // The whole floor fits into a single mesh.
        EXPECT_EQ(std::ranges::count(level.play().level()->children(), "board", &scene::Node::name),
                  1);
        // M, G and N. The eva appears only when a plate summons her, and here none does.
        EXPECT_EQ(level.play().npcs().size(), 3U);
        EXPECT_TRUE(level.walk({{2, 1}, {2, 3}, {4, 3}}));
    }
}

TEST(LevelBuild, RefusesALevelThatCannotBeWon) {
    Level level{"S ."};
    std::string document = Level::document("S o E");
    // No way leads onto tile16, so the exit could never be opened. The error has to name both the
    // level and the tile.
    document.replace(document.find("\"tile1\""), 7, "\"tile16\"");
    EXPECT_THAT([&] { level.enterLevelDocument(document); },
                ThrowsMessage<playtest::Failure>(
                    testing::AllOf(HasSubstr("leveltest"), HasSubstr("tile16"))));
}

TEST(LevelBuild, EndsTheGameWithTheReasonWhenItBreaksOff) {
    Level level{"S ."};
    // Replaces the function that makes the player with one that throws, so the build breaks off
    // partway.
    GameModule::playerType() = []() -> Ref<Player> { throw FormatError("he has no bones"); };
    EXPECT_THROW(level.enterLevelDocument(Level::document("S o E")), playtest::Failure);
    EXPECT_EQ(level.runtime().fatalMessage(), "level leveltest: he has no bones");
}

TEST(LevelBuild, ClosesAFullMeshAndBeginsAnother) {
    std::string walls = squareBoard(28);
    // Turns all plain floor into walls, whose many vertices fill more than one mesh.
    std::ranges::replace(walls, '.', '#');
    Level level{walls};
    std::vector<int> sizes;
    for (const auto& node : level.play().level()->children()) {
        if (node->name() == "board")
            sizes.push_back(dynamic_cast<scene::Mesh&>(*node).surfaces().front().vertexCount());
    }
    ASSERT_GT(sizes.size(), 1U);
    // The first mesh must be nearly full before another is begun.
    EXPECT_NEAR(sizes.front(), StaticBoard::MAX_VERTICES, 2000);
}

TEST(LevelBuild, GivesThingsOnTheBoardTheirLightsInTheDynamicFog) {
    Level level{"S ."};
    // Both features have to be on before the level is entered, because its lights are set up
    // during the build.
    Globals::features().hasDynamicFogOverlay = true;
    Globals::features().hasDynamicFogOverlayMultipleLights = true;
    level.enterLevelDocument(Level::document("S c o T", "T teleporter"));
    const auto lights = [] { return FogOverlay::instance()->numLights(); };
    EXPECT_EQ(lights(), 3U) << "the player, the coin and the teleporter";
    level.walk({{1, 0}});
    // The collected coin takes its light with it.
    EXPECT_EQ(lights(), 2U);
    level.walk({{2, 0}});
    EXPECT_EQ(lights(), 3U);
    request(ModuleName::MENU);
    // Gone as soon as the request is sent, without any time passing.
    EXPECT_EQ(lights(), 0U);
}

TEST(Leaving, AtAnyMomentOfTheBuildCancelsTheRest) {
    Level level{"S ."};
    // The play screen comes on after three seconds, so these moments fall at its very beginning
    // and at two later points.
    for (const double seconds : {3.1, 3.6, 5.0}) {
        request({ModuleName::GAME,
                 make<LevelProxy>(LevelDocument::parse(Level::document(squareBoard(10))))});
        level.wait(seconds);
        const std::size_t starts = level.bodies("scoreUpdate").size();
        request(ModuleName::MENU);
        level.wait(7);
        // Seven more seconds would be enough for a surviving build step to start the level; a new
        // score note would give it away.
        EXPECT_EQ(level.bodies("scoreUpdate").size(), starts);
        EXPECT_FALSE(Player::instance() || MeshBatchManager::instance() || LevelProxy::instance());
    }
}

TEST(Leaving, BeforeTheClosingPanelComesCancelsIt) {
    Level level{"S d", "d trapdoor activated"};
    level.walk({{1, 0}});
    level.until("playerDied");
    // He has died, but the panel giving the reason is not up yet. It must not appear over the next
    // screen.
    request(ModuleName::MENU);
    level.wait(2.5);
    EXPECT_FALSE(level.shows("death_reason2"));
}

TEST(Leaving, InTheThickOfItLeavesNothingBehind) {
    Level level{"S ."};
    const auto playAndLeave = [&] {
        level.enterLevelDocument(Level::document(ZOO, ZOO_LEGEND));
        level.walk({{1, 1}, {2, 1}, {2, 3}, {5, 3}, {5, 2}, {3, 2}});
        Core::getInstance()->sendNotification(Notification::INIT_TORCH, {}, nullptr, false);
        level.waitFor("the ball", [&] { return level.player().isDead(); });
        // A weak reference does not keep the player alive, so it becomes empty once the last owner
        // lets go.
        const Weak<Player> player = &level.player();
        request(ModuleName::MENU);
        const std::size_t notes = level.notes().size();
        // Stops just short of the three seconds, before the start screen adds its own objects,
        // notes and tweens to the counts.
        level.wait(2.9);
        EXPECT_FALSE(player);
        EXPECT_EQ(level.notes().size(), notes);
        EXPECT_EQ(tween::activeCount(), 1U) << "only the change of screens";
        return Object::liveCount();
    };
    // The first round is not measured, because it may create things that are made once and then
    // kept. The second sets the mark, and the third must not exceed it.
    playAndLeave();
    level.awaitStartScreen();
    const std::size_t objects = playAndLeave();
    level.awaitStartScreen();
    EXPECT_LE(playAndLeave(), objects);
}

}  // namespace
