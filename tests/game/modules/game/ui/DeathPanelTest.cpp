/*
 * Lets the player die and follows the panels that come up until they send him to another module.
 * Every test starts from Fall, which returns with the death already charged and the panel at rest;
 * the tests then tap buttons, move the refill timer or send notifications. Lives and gold are read
 * from the shared progression, and the way out from the body of the last activateModule
 * notification.
 */
#include "game/model/GameDataProxy.h"
#include "game/modules/game/ui/death/Death1Panel.h"
#include "game/modules/game/ui/death/Death2Panel.h"
#include "game/view/ui/AlertPanel.h"
#include "support/Interface.h"
#include "support/Level.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A level in which the player has just fallen to his death.
struct Fall : Level {
    // Lives must be set before the walk, since the fall takes one: 3 becomes 2, and 1 becomes 0.
    // The scarab is used first, so its protection is still running when the panel opens. The final
    // second lets the panel settle before a test taps it.
    explicit Fall(int lifesBefore) : Level("S h", "h trapdoor activated", "powerups: scarab=2") {
        progression().lifes = lifesBefore;
        tap("powerup_scarab");
        walk({{1, 0}});
        waitFor("a panel", [] { return !shown<DeathPanel>().empty(); });
        wait(1);
    }

    std::string destination() {
        // The body is read only after the notification has come, and by then the death panel must
        // be gone.
        until("activateModule", 130);
        EXPECT_THAT(shown<DeathPanel>(), IsEmpty());
        return bodies("activateModule").back();
    }
};

TEST(Death1Panel, LeadsToTheMapAndTakesNoFurtherLife) {
    Fall level{3};
    EXPECT_TRUE(level.shows("death_reason2"));
    EXPECT_THAT(texts(), Contains(StartsWith("2/")));

    level.wait(GameDataProxy::instance()->getProtectionDuration());
    // Taps the place on screen instead of the button itself. A press that got through the backdrop
    // would add a second "true" to the list.
    level.tap(placeOf("powerup_scarab"));
    EXPECT_THAT(level.bodies("activateProtection"), ElementsAre("true", "false"))
        << "the button has come back, but lies behind the backdrop";

    // Whichever finger lands second must be ignored. The replay body carries a data object, while
    // game_map sends the bare module name. Lives stay at 2, because the death has already been
    // paid for.
    tapBoth(level, "replay", "game_map");
    EXPECT_EQ(level.destination(), R"({"module":"MapModule","data":{}})");
    level.awaitModule(ModuleName::MAP);
    EXPECT_EQ(progression().lifes, 2);

    level.enterLevelDocument(Level::document("S ."));
    // Running out of time is the second death and takes the lives from 2 to 1. The refill timer
    // then expires under the open panel, which must show 2 again.
    level.play().timer()->setTime(2);
    level.wait(4);
    EXPECT_TRUE(level.shows("death_reason1"));
    PlayerInfoProxy::instance()->refillTimer()->setTime(0.5);
    level.wait(0.5);
    EXPECT_THAT(texts(), Contains(StartsWith("2/")));
    level.tap("game_map");
    EXPECT_EQ(level.destination(), R"("MapModule")");
}

TEST(Death2Panel, AnInvitationPaysOnce) {
    Fall level{1};
    // Both ways of refusing lead back to the offer without paying, so lives stay at 0 and the
    // invitation can be opened again.
    for (const char* refusal : {"cancel", "button_close"}) {
        level.tap("invite");
        level.tap(refusal);
    }
    EXPECT_EQ(progression().lifes, 0);

    level.tap("invite");
    level.wait(1);
    tapBoth(level, "ok", "cancel");
    EXPECT_EQ(level.destination(), R"("MapModule")");
    // Lives started at 0, so they equal the bonus only if it was paid exactly once.
    EXPECT_EQ(progression().lifes, GameDataProxy::instance()->tellAFriendLifesBonus());
    EXPECT_THAT(level.runtime().openedLinks(), ElementsAre(StartsWith("mailto:")));
    level.awaitModule(ModuleName::MAP);

    // On the map it only slides away.
    int closed = 0;
    const auto panel = make<Death2Panel>(Death2Panel::REASON_NO_LIFES);
    panel->onClose.add([&] { ++closed; });
    panel->open();
    level.wait(1);
    EXPECT_FALSE(level.shows("invite"));
    level.play().sendNotification(Notification::LIFE_REFILL);
    EXPECT_TRUE(level.shows("get_lifes"));
    // A refill notification alone leaves the offer standing; the panel changes to its full state
    // once lives have reached the number of slots.
    progression().lifes = progression().slots;
    level.play().sendNotification(Notification::LIFE_REFILL);
    EXPECT_TRUE(level.shows("lifes_full"));
    level.tap("wait");
    // Arrives while the panel is already closing. Neither this nor the later dispose may fire
    // onClose a second time.
    level.play().sendNotification(Notification::LIFES_UPDATED);
    level.wait(0.7);
    panel->dispose();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(level.curtainIsUp());
}

TEST(Death2Panel, SellsALife) {
    Fall level{1};
    const double gold = progression().gold;
    level.tap("get_lifes");
    level.tap("button_close");
    level.tap("get_lifes");
    level.tap("button_buy");
    // The second tap goes to the place of the buy button, whatever is there by now. One life and
    // one price show that the purchase ran once.
    level.tap(placeOf("button_buy"));
    EXPECT_EQ(level.destination(), R"("MapModule")");
    EXPECT_EQ(progression().lifes, 1);
    EXPECT_EQ(progression().gold, gold - GameDataProxy::instance()->getLifeGoldPrice());
    level.wait(1);
    EXPECT_EQ(uiLayer().numChildren(), 0);
}

TEST(Death2Panel, LeavesWhenTheWaitIsOverButNotFromUnderAnAlert) {
    Fall level{1};
    level.tap("invite");
    // 3.2 seconds read as 0:03. The wait of 4 seconds outlasts them, so the life arrives while the
    // invitation alert is open; the panel must hold until the alert is cancelled, then leave by
    // itself.
    PlayerInfoProxy::instance()->refillTimer()->setTime(3.2);
    EXPECT_THAT(texts(), Contains("WAIT (0:03)"));
    level.wait(4);
    EXPECT_TRUE(level.curtainIsUp());
    level.tap("cancel");
    EXPECT_EQ(level.destination(), R"("MapModule")");
    EXPECT_EQ(progression().lifes, 1);
}

}  // namespace
