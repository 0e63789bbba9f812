/*
 * Follows a player's lives, level results and log-ins through restarts, time in the background and
 * a server that is out of reach. The tests set the clock through host.time or wait, and compare
 * the running player() with saved(), what is on disk. Lives return one per period of
 * REFILL_SECONDS up to five, and lifeRefillStartTime ties a running period to the server's clock
 * so that time away can count. Without a server the game still refills while it runs, but absence
 * earns nothing.
 */
#include "support/GameServices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PlayerInfoProxyTest : public support::GameServices {
protected:
    // Stands for a refill that began while the server time was not known: one period in
    // milliseconds, far below any real time stamp. A start of -1 means that no refill is running.
    static constexpr double UNKNOWN = REFILL_SECONDS * 1000;

    static double refillStart() { return player().progression().lifeRefillStartTime; }
    static double secondsLeft() { return player().refillTimer()->restTime(); }

    void goAway(double seconds) {
        run->setActive(false);
        wait(seconds, 1000);
        run->setActive(true);
        // Leaves the game a moment to ask for the time and catch up after its return; this half
        // second also counts towards the refill.
        wait(0.5);
    }
};

TEST_F(PlayerInfoProxyTest, ANewPlayerLogsInWithFullLives) {
    start();
    EXPECT_FALSE(player().playerId().empty());
    EXPECT_TRUE(player().playerName().starts_with("Explorer"));
    // mapSeed is taken from the save itself, which leaves it out of the comparison.
    EXPECT_EQ(saved(), (PlayerProgressionVO{
                           .lifes = 5, .slots = 5, .mapSeed = saved().mapSeed, .gold = 300}));
    EXPECT_FALSE(player().refillTimer()->isActive());
    start();
    EXPECT_THAT(events(), ElementsAre("login", "install", "login"));
}

TEST_F(PlayerInfoProxyTest, ALaterResultReplacesAnEarlierButKeepsItsBonus) {
    start();
    EXPECT_EQ(player().getCurrentLevel(), nullptr);
    player().updateLevel("one", 900, 100, 3, 20, 40);
    player().getCurrentLevel()->got3StarsBonus = true;
    // A result for another level in between shows that "one" is found by its id: its entry is
    // replaced in place and the list stays at two.
    player().updateLevel("two", 1, 1, 1, 1, 1);
    player().updateLevel("one", 200, 0, 1, 5, 55);
    // The lower result wins because it is later; got3StarsBonus is the one field carried over.
    EXPECT_EQ(saved().levelInfo.at(0), (PlayerLevelInfoVO{"one", 200, 0, 5, 55, 1, true}));
    EXPECT_EQ(saved().levelInfo.size(), 2U);
}

TEST_F(PlayerInfoProxyTest, CatchesUpOnRefillsAtStartUp) {
    const auto now = static_cast<double>(host.time);
    // Negative periods give a start in the future, as after a clock that was set back.
    const auto periodsAgo = [now](double periods) { return now - periods * REFILL_SECONDS * 1000; };
    const struct {
        // Periods last 60 seconds. After 2.5 periods, two lives arrive, 2 to 4, and half a period
        // leaves 30 seconds; 10 periods on top of 4 lives stop at 5 and end the refill. A start
        // that is unknown, missing or in the future earns nothing and begins a full period.
        const char* story;
        bool online;
        int lifes;
        double start;
        int lifesAfter;
        double startAfter;
        double secondsLeft;
    } cases[]{
        {"two and a half periods", true, 2, periodsAgo(2.5), 4, now, 30},
        {"part of a period", true, 2, periodsAgo(0.25), 2, periodsAgo(0.25), 45},
        {"more than enough", true, 4, periodsAgo(10), 5, -1, 0},
        {"begun offline", true, 2, UNKNOWN, 2, now, 60},
        {"saved before the server answered", true, 2, -1, 2, now, 60},
        {"the clock went backwards", true, 2, periodsAgo(-3.5), 2, now, 60},
        {"offline with a server time", false, 2, periodsAgo(10), 2, UNKNOWN, 60},
        {"offline with no start", false, 0, -1, 0, UNKNOWN, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The server is not started again, so the offline cases have to stay last in the table.
        if (!c.online) host.stop();
        quit();
        writeSave({.lifes = c.lifes, .slots = 5, .lifeRefillStartTime = c.start});
        start();
        EXPECT_EQ(heard("STARTUP_COMPLETE"), 1);
        EXPECT_EQ(player().token().empty(), !c.online);
        EXPECT_EQ(saved().lifes, c.lifesAfter);
        EXPECT_EQ(saved().lifeRefillStartTime, c.startAfter);
        EXPECT_EQ(secondsLeft(), c.secondsLeft);
        // Lives gained together at start-up are told in one message, even when there are two.
        EXPECT_EQ(heard("lifeRefill"), c.lifesAfter > c.lifes ? 1 : 0);
    }
}

TEST_F(PlayerInfoProxyTest, RefillsOneLifeAPeriodWithOrWithoutAServer) {
    for (const bool online : {true, false}) {
        if (!online) host.stop();
        start();
        EXPECT_EQ(player().addLife(-2), 3);
        wait(58);
        EXPECT_EQ(player().lifes(), 3);
        // While lives are missing, the start is a real time online and the placeholder offline.
        EXPECT_EQ(refillStart() == UNKNOWN, !online);
        wait(2);
        EXPECT_EQ(saved().lifes, 4);
        // Twice the time that the last life needs, which also shows that the count stops at five.
        wait(120);
        EXPECT_EQ(saved().lifes, 5);
        EXPECT_EQ(refillStart(), -1);
        EXPECT_EQ(heard("lifeRefill"), 2);
    }
    EXPECT_THAT(events(), Contains(R"(lifeRefill {"lifes":4})").Times(2));
}

TEST_F(PlayerInfoProxyTest, TimeInTheBackgroundCountsOnlyOnline) {
    start();
    // Lives stop at 0 instead of going negative.
    EXPECT_EQ(player().addLife(-9), 0);
    wait(10);
    goAway(130);
    // 10 + 130 seconds are two periods and 20 seconds: two lives, and 40 seconds to go.
    EXPECT_EQ(player().lifes(), 2);
    EXPECT_NEAR(secondsLeft(), 40, 1.5);

    host.stop();
    goAway(130);
    EXPECT_EQ(player().lifes(), 2);
    // The 130 seconds offline are ignored; just the half second after the return is taken off.
    EXPECT_NEAR(secondsLeft(), 39.5, 1.5);
}

TEST_F(PlayerInfoProxyTest, AfterTheClockWentBackTimeAwayCountsAgain) {
    writeSave({.lifes = 0,
               .slots = 5,
               .lifeRefillStartTime = static_cast<double>(host.time) + 3.5 * UNKNOWN});
    start();
    goAway(130);
    EXPECT_EQ(player().lifes(), 2);
}

TEST_F(PlayerInfoProxyTest, FillingUpBeforeTheServerAnswersDoesNotBlockTheNextRefill) {
    start();
    player().addLife(-1);
    // No time passes between the two calls, so the server's answer about the refill start arrives
    // when lives are full again; it must not set the timer going.
    EXPECT_EQ(player().addLife(3), 5);
    wait(1);
    EXPECT_FALSE(player().refillTimer()->isActive());
    player().addLife(-1);
    wait(60);
    EXPECT_EQ(player().lifes(), 5);
}

TEST_F(PlayerInfoProxyTest, ARefillKeepsTheStartThatTheServerToldThroughAKill) {
    start();
    player().addLife(-1);
    wait(1);
    // The answer has replaced the placeholder by a real time, and it has to be saved at once: a
    // kill leaves no later chance.
    EXPECT_GT(refillStart(), UNKNOWN);
    EXPECT_EQ(saved().lifeRefillStartTime, refillStart());
    quit();  // before any other save
    // 65 seconds pass while the game is not running, enough for the one missing life.
    host.time += (REFILL_SECONDS + 5) * 1000;
    start();
    EXPECT_EQ(saved().lifes, 5) << "the time away did not count";
}

TEST_F(PlayerInfoProxyTest, ASaveWithoutARefillStartStillRefills) {
    // JSON has no NaN, and nlohmann::json writes it as null. The game must cope with a start that
    // is not a number, since every comparison with NaN is false.
    writeSave({.lifes = 5, .slots = 5, .lifeRefillStartTime = NAN});
    start();
    EXPECT_EQ(player().addLife(-1), 4);
    wait(61);
    EXPECT_EQ(saved().lifes, 5);
}

}  // namespace
}  // namespace game
