/*
 * Plays through the panels that open over the map and checks what they leave behind in the
 * player's stock, gold, lifes and name. Each test sets the progression first, opens the map, then
 * taps elements by name and waits for others to appear. The shop test swaps the behaviour of a
 * simulated store between attempts, so whatever it breaks has to be restored before the next
 * attempt.
 */
#include "game/model/DuvantaPayment.h"
#include "game/model/LevelProxy.h"
#include "platform/runtime/Files.h"
#include "platform/services/Store.h"
#include "playtest/Screen.h"
#include "support/MapGame.h"
#include "support/OnlineGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::MapGame;

TEST(LevelInfoPanel, ReservesFromTheStockUpToTheMaximumAndGivesAllBack) {
    MapGame game;
    game.progression().scarab = 4;
    game.progression().hourglass = 1;
    game.openMap();
    game.tapIsland(0);
    const LevelVO& level = *LevelProxy::instance()->currentLevel();

    // Three taps reserve 3 of the 4 scarabs, which is the maximum for a level, so one stays in
    // stock.
    for (int tap = 0; tap < 3; ++tap)
        game.tap("get_protection");
    game.wait(1);
    EXPECT_TRUE(game.shows("full") && game.shows("added_from_stock"));
    // A fourth tap on the same spot must leave the reservation at 3, although the stock could
    // still supply one.
    game.tap(playtest::screen::find("get_protection").front().centre);
    EXPECT_EQ(level.scarab, 3);
    EXPECT_EQ(level.scarabDefault, 0);

    // The first tap uses up the single hourglass in stock. The second finds none and leads to an
    // offer for 30, which brings the reservation to 2.
    game.tap("get_hourglass");
    EXPECT_FALSE(game.shows("powerup_hourglass"));
    game.tap("get_hourglass");
    game.closeWith("30");
    EXPECT_EQ(level.hourglass, 2);
    game.see("add_power_ups");

    game.closeWith("button_close");
    // Closing without playing returns the reservations: 1 + 3 scarabs make 4 again, and the
    // hourglasses are the original one plus the one bought.
    EXPECT_EQ(game.progression().scarab, 4);
    EXPECT_EQ(game.progression().hourglass, 2);
    EXPECT_TRUE(game.shows("powerup_hourglass") && game.shows("4"));
}

TEST(BuyPlayerPanel, HoldsTheRefillAndLeadsToTheShopWhenGoldIsShort) {
    MapGame game;
    game.progression().gold = 20;
    game.openMap();
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    // With two lifes missing, one is left for the timer after the purchase.
    player.addLife(-2);
    const int lifes = player.lifes();

    game.tap("head_icon");
    // The panel stays open for longer than a whole refill period. Had the timer run on, the count
    // below would be two higher instead of one.
    game.wait(1.2 * GameDataProxy::instance()->playerRefillLifeTime());
    game.closeWith("20");
    EXPECT_EQ(player.lifes(), lifes + 1);
    EXPECT_EQ(game.progression().gold, 0);
    EXPECT_TRUE(game.shows("timer_panel"));

    game.tap("head_icon");
    // The refill took all 20 gold, so a second one at the same price is short by 20.
    game.see("NOT ENOUGH GOLD \n20 MORE NEEDED");
    game.closeWith("buy");
    game.see("gold1");
    // The map has its input back, but the shop is in the way.
    game.tap(Point{100, 40});
    game.wait(2);
    EXPECT_EQ(playtest::screen::find("big_panel").size(), 1);
    game.closeWith("button_close");

    game.until("lifeRefill");  // the one that was bought
    // The held timer goes on after the purchase and brings the last missing life within one
    // period. With nothing left to refill, its panel disappears.
    game.until("lifeRefill", GameDataProxy::instance()->playerRefillLifeTime());
    EXPECT_FALSE(game.shows("timer_panel"));
}

TEST(ShopPanel, EveryFailureEndsWithTheMapAliveAndNoGold) {
    using Outcome = services::Store::Outcome;
    MapGame game;
    game.openMap();
    const double gold = game.progression().gold;
    auto& store = services::store().behaviour;

    // Pointers to the two switches let one loop break them in turn. Each is set back to true
    // before the next round, so a single cause is tested at a time.
    for (bool* works : {&store.supported, &store.productsLoad}) {
        *works = false;
        game.tap("gold_icon");
        game.see("shop_error");
        game.closeWith("ok");
        *works = true;
    }

    store.purchase = Outcome::Fail;
    game.tap("gold_icon");
    game.tap("button_buy");
    game.see("purchase_error");
    game.closeWith("ok");

    // The reports wait for a server that cannot be reached, and no more would fit.
    DuvantaPayment::importPendingRequests(
        std::vector(70, DuvantaPayment::Fields{{"request", std::string(1000, 'r')}}));
    store.purchase = Outcome::Succeed;
    game.tap("gold_icon");
    game.tap("button_buy");
    game.see("reports_full_error");
    game.closeWith("ok");
    DuvantaPayment::resetPendingRequests();

    // Nor is there room on the disk for what the sale would write.
    runtime::refuseWrites([](const std::filesystem::path& file, std::size_t adding) {
        // Just growing writes to these files are refused; those that add nothing still go through.
        return file.extension() == ".room" && adding > 0;
    });
    game.tap("gold_icon");
    game.tap("button_buy");
    game.see("reports_unwritable_error");
    game.closeWith("ok");
    runtime::refuseWrites({});

    store.purchase = Outcome::Cancel;
    game.tap("gold_icon");
    // A cancelled purchase shows no error, so the buy button itself is what closes the panel here.
    game.closeWith("button_buy");
    EXPECT_FALSE(game.shows("big_panel"));
    // The balance is compared with the one taken before the first attempt, so it covers all the
    // failures together.
    EXPECT_EQ(game.progression().gold, gold);
    game.tapIsland(0);
    EXPECT_TRUE(game.shows("play"));
}

TEST(ChangeNamePanel, ANameThatIsNotConfirmedOrIsRefusedChangesNothing) {
    const support::GameServer server;
    MapGame game;
    game.openMap();
    const std::string name = PlayerInfoProxy::instance()->playerName();

    game.tap("options_main");
    game.tap("options_namechange");
    game.tap("ok");
    // The first attempt is turned down at the confirmation, the second is confirmed but has no
    // name to apply.
    game.closeWith("nope");
    game.tap("ok");
    game.closeWith("yep");  // with the field empty

    EXPECT_FALSE(game.shows("big_panel"));
    EXPECT_FALSE(game.progression().nameChanged);
    EXPECT_EQ(PlayerInfoProxy::instance()->playerName(), name);
    // Since nameChanged is still false, the option must go on offering the change.
    game.tap("options_namechange");
    game.see("title_change_name");
}

}  // namespace
}  // namespace game
