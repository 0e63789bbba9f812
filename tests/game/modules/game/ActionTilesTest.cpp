/*
 * Plays small boards drawn as text to check how plates, traps, pads, teleporters, balls and birds
 * act on the player and on each other. The first string holds the map, with rows from top to
 * bottom, so the last row is y = 0. Cells sit at every second character, and a blank in a cell's
 * place is a gap. The second string says what the letters mean and which plate works which tile.
 * Tests walk the figure or let time pass, then read the state of tiles and player.
 */
#include "framework/mvc/core/Core.h"
#include "game/Notification.h"
#include "game/modules/game/actiontile/Activator.h"
#include "game/modules/game/actiontile/BirdTrap.h"
#include "game/modules/game/actiontile/JumpPad.h"
#include "game/modules/game/actiontile/RumboBallSpawner.h"
#include "game/modules/game/actiontile/TriggerOverlay.h"
#include "game/modules/game/component/RumboBall.h"
#include "support/Level.h"
#include "support/Stick.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using support::Level;
using support::Stick;
using testing::ElementsAre;

template <class T>
T& trapAt(const Level& level, int x, int y) {
    // The cast to a reference throws when the tile holds another kind of trap, so a mistake in the
    // legend fails the test at once.
    return dynamic_cast<T&>(*level.tile(x, y).actionTile);
}

void protect(bool on) {
    framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_PROTECTION, on);
}

TEST(Activator, EachPlateAcceptsItsOwnWays) {
    // Entry n - 1 belongs to tile n. The letters must stand in the order U, R, D, L, because the
    // loop below collects them in that order.
    const std::string accepted[]{"URDL", "R",   "L",   "D",   "U",   "UR", "RD", "DL",
                                 "UL",   "UDL", "URD", "URL", "RDL", "UD", "RL"};
    for (int n = 1; n <= 15; ++n) {
        const Activator::EntryTest test = Activator::entryTestOf(fmt::format("tile{}", n));
        std::string ways;
        for (const auto [name, dx, dy] :
             {std::tuple{'U', 0, 1}, {'R', 1, 0}, {'D', 0, -1}, {'L', -1, 0}}) {
            if (test(dx, dy)) ways += name;
        }
        EXPECT_EQ(ways, accepted[n - 1]) << n;
    }
    // tile4 accepts only the way down; a diagonal step counts as long as it contains that way.
    EXPECT_TRUE(Activator::entryTestOf("tile4")(1, -1));
    // An unknown plate yields an empty function.
    EXPECT_FALSE(Activator::entryTestOf("tile16"));
}

TEST(Activator, CountsOnceAndOnlyFromItsSide) {
    Level level{"S < . o"};
    level.walk({{2, 0}});
    EXPECT_FALSE(level.tile(1, 0).activated);
    // The walk to the right crossed the plate from the wrong side. The first way back triggers it,
    // and the two crossings after that add nothing to the 500 points.
    level.walk({{0, 0}, {2, 0}, {0, 0}});
    EXPECT_THAT(level.bodies("activatorTriggered"), ElementsAre("0", "1"));
    EXPECT_EQ(level.play().score(), 500);
}

TEST(BoardTrap, BearsThreeCrossings) {
    Level level{"S = ."};
    level.walk({{2, 0}, {0, 0}, {2, 0}});
    EXPECT_FALSE(level.player().isDead());
    // The fourth entry is one too many.
    level.walk({{1, 0}});
    EXPECT_TRUE(level.player().isDead());
    level.until("playerDied", 1.1);
}

TEST(TrapDoor, TogglesAsOftenAsItMayAndSwallowsWhoEnters) {
    Level level{"t S d", "t floor -> d; d trapdoor triggerCount=3"};
    // Three presses open, close and open the door. The fourth finds the count of three used up, so
    // door and plate stay as they are.
    for (const bool open : {true, false, true, true}) {
        level.walk({{0, 0}, {1, 0}});
        EXPECT_EQ(level.tile(2, 0).actionTile->isFalldown(), open);
        EXPECT_EQ(level.tile(0, 0).triggerOverlay->activated(), open);
    }
    level.walk({{2, 0}});
    level.until("playerDied");
}

TEST(TrapDoor, ASpentFlipFlopAnswersOnlyItsLastRelease) {
    Level level{"t S d", "t floor -> d; d trapdoor flipFlop triggerCount=1"};
    const ElementVO& door = level.tile(2, 0);
    // The only trigger is spent by the first press. Letting go still closes the door, but the
    // second press no longer opens it.
    for (const bool opens : {true, false}) {
        level.walk({{0, 0}});
        EXPECT_EQ(door.activated, opens);
        level.walk({{1, 0}});
        EXPECT_FALSE(door.activated);
    }
}

TEST(Blocker, WaitsForABallToPassBeforeItRises) {
    Level level{"R b . . .;S p t .",
                "R ball dir=right timePerTile=0.6; p floor -> R; t floor -> b; b blocker"};
    // On the way he steps on p, which launches the ball, and he reaches t while the ball is still
    // in the way of the stone at (1, 1). Until it has passed, neither the stone nor the plate
    // changes.
    level.walk({{2, 0}});
    EXPECT_FALSE(level.tile(1, 1).blocking);
    EXPECT_FALSE(level.tile(2, 0).triggerOverlay->activated());
    level.wait(1);
    EXPECT_TRUE(level.tile(1, 1).blocking);
    EXPECT_TRUE(level.tile(2, 0).triggerOverlay->activated());
}

TEST(Blocker, LeavesNoUnseenWallOnALoweredStoneBesideIt) {
    Level level{"t S a b . c", "t floor -> a; a blocker flipFlop; b blocker"};
    // Stepping on the plate raises a and stepping off lowers it again, next to b, which was down
    // all the time. The way across both must then be free.
    level.walk({{0, 0}, {1, 0}});
    EXPECT_TRUE(level.walk({{4, 0}}));
}

TEST(Spikes, KillWhoStandsOnThemUnlessHeIsProtected) {
    Level level{"S x", "x spikes inDuration=1 outDuration=0.5"};
    const IActionTile& spikes = *level.tile(1, 0).actionTile;
    protect(true);
    level.walk({{1, 0}});
    // Waits for a full rest first, so that the rise found next is a beginning and not the middle
    // of one.
    level.waitFor("rest", [&] { return !spikes.isKilling() && !spikes.activated(); });
    level.waitFor("the rise", [&] { return spikes.isKilling(); });
    for (const auto [killing, out, seconds] : {std::tuple{true, false, 0.4},
                                               {true, true, 0.5},
                                               {false, true, 0.2},
                                               {false, false, 0.5}}) {
        // Looks at the middle of each phase, away from its edges: 0.2, 0.65, 1.0 and 1.35 s after
        // the rise began. The spikes kill before they count as out, and stop killing before they
        // are back in.
        level.wait(seconds / 2);
        EXPECT_EQ(spikes.isKilling(), killing);
        EXPECT_EQ(spikes.activated(), out);
        level.wait(seconds / 2);
    }
    // Taken away while the spikes rest, so he dies only when they next rise.
    protect(false);
    level.step();
    EXPECT_FALSE(level.player().isDead());
    level.until("playerDied", 1.5);
    EXPECT_EQ(level.player().currentAnimationName(), "spiked");
}

TEST(JumpPad, ThrowsOverAGapShortOfAWallOrIntoTheDeep) {
    Level level{"S J   . J . #;          D", "J jumppad startDir=right; D jumppad startDir=down"};
    // From x = 1 the pad throws him over the gap to x = 3.
    level.walk({{1, 1}});
    level.wait(0.6);
    EXPECT_EQ(level.cell(), (Cell{3, 1}));
    // Two cells on from x = 4 stands a wall at x = 6, so he comes down at x = 5.
    level.walk({{4, 1}});
    level.wait(0.6);
    EXPECT_EQ(level.cell(), (Cell{5, 1}));
    EXPECT_EQ(level.player().currentAnimationName(), "idle");
    // This pad throws downwards, where there is no floor to land on.
    level.walk({{5, 0}});
    level.until("playerDied");
}

TEST(JumpPad, LandingOnAnOpenDoorFallsThere) {
    Level level{"S J   d", "J jumppad startDir=right; d trapdoor activated"};
    level.walk({{1, 0}});
    level.until("playerDied");
    // He falls at the door itself, not at the pad or over the gap.
    EXPECT_EQ(level.player().component()->x(), 3);
}

TEST(JumpPad, TurnsPastWallsWhileItsPlateIsHeldAndStandsStillWhenWalledIn) {
    Level level{"S t . J #   #;          # K #;            #",
                "t floor -> J; J jumppad flipFlop interval=0.5 turnDir=1; K jumppad interval=0.5 "
                "turnDir=1"};
    const auto& pad = trapAt<JumpPad>(level, 3, 2);
    level.walk({{1, 2}});
    std::vector<int> directions;
    // The wait runs after each reading, so the first direction is the one the pad starts with.
    for (int turn = 0; turn < 4; ++turn, level.wait(0.5))
        directions.push_back(pad.currentDir());
    // Direction 1 points right, at the wall on (4, 2), and is left out.
    EXPECT_THAT(directions, ElementsAre(0, 2, 3, 0));

    level.walk({{0, 2}});
    const int stopped = pad.currentDir();
    level.wait(0.6);
    EXPECT_EQ(pad.currentDir(), stopped);
    // K has walls on all four sides and keeps its first direction.
    EXPECT_EQ(trapAt<JumpPad>(level, 6, 1).currentDir(), 0);
}

TEST(Teleporter, PassesHimOnAndLeavesHimStillAtTheExit) {
    Level level{"S o T   Q   E .", "T teleporter -> Q; Q teleporter -> E"};
    Stick stick{level};
    stick.hold(90, 1.25);
    // T at x = 2 sends him to Q at x = 4, which sends him straight on to the exit at x = 6.
    EXPECT_EQ(level.cell(), (Cell{6, 0}));
    EXPECT_FALSE(level.player().enabled());
    level.until("levelCompleted");
    level.step();
    EXPECT_FALSE(level.player().enabled());
    EXPECT_EQ(level.player().component()->x(), 6);
}

TEST(Teleporter, DropsHimBesideARaisedStone) {
    Level level{"S T   b", "T teleporter -> b; b blocker activated"};
    level.walk({{1, 0}});
    level.until("playerDied", 1.1);
    // The raised stone fills x = 3, so he is set down half a cell beside it and falls.
    EXPECT_EQ(level.player().component()->x(), 3.5);
}

TEST(RumboBall, PressesPlatesCrushesSpikesAndReturnsToItsPedestal) {
    Level level{"R x t . #;S p . d", "R ball dir=right; p floor -> R; t floor -> d; d trapdoor; x "
                                     "spikes activated outDuration=99"};
    const auto& pedestal = trapAt<RumboBallSpawner>(level, 0, 1);
    level.walk({{1, 0}});
    EXPECT_TRUE(pedestal.activated());
    double farthest = 0;
    level.waitFor("the ball's end", [&] {
        // The ball is back at x = 0 by the time the wait ends, so its farthest point has to be
        // noted along the way.
        farthest = std::max(farthest, pedestal.ball().x());
        return !pedestal.activated();
    });
    // The wall at x = 4 stops it one cell short.
    EXPECT_NEAR(farthest, 3, 0.1);
    EXPECT_EQ(pedestal.ball().x(), 0);
    EXPECT_TRUE(level.tile(3, 0).activated);
    // Left alone, these spikes would stay out for 99 seconds; the ball has crushed them.
    EXPECT_FALSE(level.tile(1, 1).actionTile->isKilling());
    // The ball must sign off from the last tile it rolled over.
    EXPECT_TRUE(level.tile(3, 1).gameObjects.empty());
}

TEST(RumboBall, RunsOverThePlayerUnlessHeIsProtected) {
    Level level{"R . . p S", "R ball dir=right; p floor -> R"};
    protect(true);
    level.walk({{3, 0}});
    level.wait(3);
    EXPECT_FALSE(level.player().isDead());
    protect(false);
    // Stepping off the plate and on again launches the ball a second time, now against an
    // unprotected player.
    level.walk({{4, 0}, {3, 0}});
    level.until("playerDied", 3);
}

TEST(RumboBall, HitsNobodyDuringAPause) {
    Level level{"R . . . .;S p . . .", "R ball dir=right timePerTile=0.6; p floor -> R"};
    const RumboBall& ball = trapAt<RumboBallSpawner>(level, 0, 1).ball();
    level.walk({{1, 0}});
    // Moves him off the plate and out of the ball's row while it rolls.
    level.player().setPos(0, 0);
    level.waitFor("the ball", [&] { return ball.x() > 2; });
    Hold hold = level.play().hold(GameModule::Reach::Play);
    // Puts him right into the ball's path during the pause; the hit counts only once the hold is
    // released.
    level.player().setPos(2, 1);
    level.wait(0.5);
    EXPECT_FALSE(level.player().isDead());
    hold.reset();
    level.wait(0.1);
    EXPECT_TRUE(level.player().isDead());
}

TEST(BirdTrap, PulsesOverGapsBreaksStonesAndBurns) {
    Level level{"B   b . S", "B bird startDir=right fireRange=3 fireDelay=1; b blocker activated"};
    const auto& bird = trapAt<BirdTrap>(level, 0, 0);
    // The first beam has already broken the raised stone at x = 2.
    EXPECT_FALSE(level.tile(2, 0).blocking);
    level.waitFor("the beam", [&] { return bird.isFiring(); });
    // Seeing one beam begin and end means that the walk into its range starts in a pause between
    // two beams.
    level.waitFor("its end", [&] { return !bird.isFiring(); });
    EXPECT_TRUE(level.walk({{3, 0}}));
    level.wait(0.5);
    EXPECT_FALSE(level.player().isDead());
    level.wait(0.3);
    EXPECT_EQ(level.player().currentAnimationName(), "burn");
    level.until("playerDied", 2.1);
}

TEST(BirdTrap, TurnsOnlyWhileItsPlateIsHeld) {
    Level level{"S t   B .", "t floor -> B; B bird flipFlop interval=1 turnDir=1 fireRange=1"};
    const auto& bird = trapAt<BirdTrap>(level, 3, 0);
    EXPECT_TRUE(bird.isFiring());
    EXPECT_EQ(bird.currentDir(), 0);
    level.walk({{1, 0}});
    level.wait(1.3);
    level.walk({{0, 0}});
    // The plate was held for 1.3 s, enough for one turn at an interval of 1 s. The two seconds
    // after letting go must not add another.
    level.wait(2);
    EXPECT_EQ(bird.currentDir(), 1);
    // The beam is entered on the tile to the right, where the bird now points.
    EXPECT_FALSE(level.tile(4, 0).gameObjects.empty());
}

}  // namespace
