/*
 * Wins a small board and watches the summary count up the score, light stars, add the time bonus,
 * list highscores and lead on to the next module. Win plays to the exit and returns the panel as
 * it opens, so the waits that follow are measured from that moment. Rewards go to the shared
 * progression, which carries over from one play to the next within a test.
 */
#include "game/modules/game/ui/summary/SummaryPanel.h"

#include "game/model/GameDataProxy.h"
#include "game/modules/game/ui/summary/HighscoreEntry.h"
#include "game/modules/map/MapModule.h"
#include "support/Interface.h"
#include "support/Level.h"
#include "support/OnlineGame.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

// The stars cost 500, 750 and 1000 points.
constexpr const char* BOARD = "S o E;$ . .";

/// Plays the board to its exit, and returns as the summary opens.
SummaryPanel& win(Level& level, bool withChest) {
    // Rows count upwards from the last line of the board, so $ is (0, 0), S is (0, 1) and E is (2,
    // 1). The detour fetches the $ and returns to the start. Both routes cross the o, for 500
    // points without the chest and 1500 with it.
    if (withChest) level.walk({{0, 0}, {0, 1}});
    level.walk({{2, 1}});
    level.waitFor("the summary", [] { return !shown<SummaryPanel>().empty(); });
    return *shown<SummaryPanel>().front();
}

void skipCounting(Level& level) {
    // The panel spends its first second without counting; the tap in the corner, away from the
    // buttons, then ends the count.
    level.wait(1.1);
    level.tap(Point{5, 5});
}

TEST(SummaryPanel, CountsScoreThenTimeBonusAndShowsTheServersList) {
    GameServer server;
    server.records().savePlayer({.id = "rival", .name = "Ada", .deviceDigest = "d"});
    server.records().addScore("leveltest", "rival", {.baseScore = 99000});
    Level level{BOARD, "", "time: 1:02"};
    const SummaryPanel& summary = win(level, true);

    // One second of opening, then 1.25 seconds at 500 points a second make 625. That is past the
    // first star at 500 but short of the second at 750. The full 1500 takes 3 seconds, hence the
    // further 1.75.
    level.wait(1 + 1.25);
    EXPECT_NEAR(summary.bonus(), 625, 20);
    EXPECT_EQ(summary.starsWon(), 1);
    level.wait(1.75 + 0.5);
    EXPECT_THAT(texts(), IsSupersetOf({"LEVEL 1", "SCORE 1.500", " "}));
    level.wait(0.25 + 0.5 + 3.1);
    // The time bonus is added on top of the score: 1500 + 1100 = 2600. The buttons must still be
    // hidden at this point.
    EXPECT_THAT(texts(), IsSupersetOf({"SCORE 2.600", "TIME BONUS 1.100"}));
    EXPECT_FALSE(level.shows("highscore") || level.shows("next") || level.shows("button_close"));

    level.wait(2.2);
    const auto rows = shown<HighscoreEntry>();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_THAT(texts(*rows[0]), ElementsAre("ADA", "99.000", "1."));
    // The player appears under his own name and again as ME, with the same score and the same
    // rank.
    EXPECT_THAT(texts(*rows[1]), ElementsAre(StartsWith("EXPLORER"), "2.600", "2."));
    EXPECT_THAT(texts(*rows[2]), ElementsAre("ME", "2.600", "2."));
    EXPECT_FALSE(level.shows("loading_icon"));
}

TEST(SummaryPanel, PaysForThreeStarsOnceAndEveryExitIsFree) {
    Level level{BOARD};
    const PlayerProgressionVO before = progression();
    const int bonus = GameDataProxy::instance()->goldBonus3Stars();
    const struct {
        bool withChest;
        int stars;
        int goldGained;
        const char* exit;
        const char* secondFinger;
        const char* destination;
        bool playNext;
    } plays[] = {
        {false, 1, 0, "next", "button_close", R"("MapModule")", true},
        {true, 3, bonus, "button_close", "next", R"("MapModule")", false},
        {true, 3, bonus, "replay", "next", R"({"module":"MapModule","data":{}})", false},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.exit);
        if (!level.play().isPlaying()) level.enterLevelDocument(Level::document(BOARD));
        // Held weakly, so that the check after leaving can tell whether the panel was really
        // released.
        const Weak<SummaryPanel> summary = &win(level, play.withChest);
        skipCounting(level);
        EXPECT_EQ(summary->starsWon(), play.stars);
        EXPECT_EQ(summary->bonus(), progression().levelInfo.at(0).totalScore());
        // A further tap, after the count has been skipped, must not close the panel or change the
        // result.
        level.tap(Point{5, 5});

        level.wait(1);
        tapBoth(level, play.exit, play.secondFinger);
        level.until("activateModule");
        EXPECT_EQ(level.bodies("activateModule").back(), play.destination);
        EXPECT_EQ(MapModule::playNextLevel(), play.playNext);
        EXPECT_EQ(progression().gold, before.gold + play.goldGained);
        EXPECT_EQ(progression().lifes, before.lifes);
        level.step();
        EXPECT_FALSE(summary) << "something still holds the panel";
        level.awaitModule(ModuleName::MAP);
    }
}

TEST(SummaryPanel, CanLightTheStoredStarsBeforeItCounts) {
    Level level{BOARD};
    SummaryPanel& summary = win(level, true);
    level.wait(0.1);
    // Called within the opening second. The stars light one after another, and the count is put
    // off until they are done, so the bonus is still 0 at 1.6 seconds.
    summary.showStoredStars();
    level.wait(0.9);
    EXPECT_EQ(summary.starsWon(), 2);
    level.wait(0.6);
    EXPECT_EQ(summary.starsWon(), 3);
    EXPECT_EQ(summary.bonus(), 0);
    level.wait(1);
    EXPECT_GT(summary.bonus(), 0);
}

TEST(SummaryPanel, TheLastLevelLeadsToTheEndScene) {
    Level level{BOARD};
    const auto ids = GameDataProxy::instance()->getLevelIDs();
    // Makes it look as if every level but the last had been won, and the current one is that last
    // level. Next then leads to the end scene, not to the map.
    progression().levelInfo.resize(ids.size() - 1);
    progression().currentLevelIndex = static_cast<int>(ids.size()) - 1;
    win(level, false);
    skipCounting(level);
    level.tap("next");
    level.until("activateModule");
    EXPECT_EQ(level.bodies("activateModule").back(), R"("ExtroModule")");
}

}  // namespace
