/*
 * Follows a sale from the purchase command through the store to the saved gold and the report that
 * the payment server receives. A sale first needs room on the disk; after the store's answer its
 * report is written, then the report is posted and the gold saved, and the report leaves the disk
 * once it is answered and its gold is stored. The tests break this chain at one point, by stopping
 * the host, refusing writes or putting back an older save, and check that gold and payment still
 * come out once. Files and server records outlast start(), so totals carry over between starts.
 */
#include "game/controller/PurchaseProductCommand.h"
#include "game/model/DuvantaPayment.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/element/Element.h"
#include "playtest/Game.h"
#include "support/GameServices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Outcome = services::Store::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

class PurchaseTest : public support::GameServices {
protected:
    // Set in the constructor so that the products are in the game data before a test calls
    // start(). The larger one is listed first, so the order expected by the list test cannot come
    // from the data's own order.
    PurchaseTest() {
        gameData["gamedata"]["globals"]["products"] = {{"gold_big", {{"value", 1000}}},
                                                       {"gold_small", {{"value", 50}}}};
    }

    // Expects the purchase to be active as soon as the command returns, then gives the store time
    // to answer. Tests that expect a refusal, or that must act before the answer, execute the
    // command themselves.
    void buy() {
        framework::Core::getInstance()->executeCommand<PurchaseProductCommand>({"gold.small"});
        EXPECT_TRUE(Globals::purchaseActive());
        wait(1);
    }

    // True when this outcome was heard exactly once since the notes were last emptied and no
    // purchase is active any more. After two sales with the same outcome it is false, so tests
    // that repeat a sale count with heard() instead.
    bool ended(const std::string& outcome) const {
        return heard("purchaseEnded \"purchase:" + outcome + '"') == 1 &&
               !Globals::purchaseActive();
    }

    // Counts the reports held in memory, which can differ from storedReports() while a write is
    // refused or an answered report still waits for its gold.
    static std::size_t pendingReports() { return DuvantaPayment::exportPendingRequests().size(); }
    std::size_t recordedPayments() const { return host.records().payments().size(); }
    /// In the file.
    std::size_t storedReports() const {
        // No file and an empty file both mean no reports, and neither gets as far as the cipher or
        // the parser.
        const auto file = runtime::readFile(options.dataDir / LocalStorageProxy::TYPE_PAYMENT);
        if (!file || file->empty()) return 0;
        return json::parse(SaveCipher{DEVICE_ID}.open(*file)).size();
    }
    std::filesystem::path roomOf(std::string_view type) const {
        return runtime::roomOf(options.dataDir / type);
    }

    static constexpr std::size_t PAGE = 4096;
    /// A disk with little room left, taken a page at a time and never given back: enough to see
    /// what a sale asks of it before the store is asked.
    struct SmallDisk {
        std::size_t free;
        // Returns true to refuse the write. Sizes are rounded up to whole pages: 1 byte takes
        // 4096, and 4097 bytes take 8192. A refused write takes nothing from what is free.
        bool operator()(const std::filesystem::path&, std::size_t adding) {
            const std::size_t pages = (adding + PAGE - 1) / PAGE * PAGE;
            if (pages > free) return true;
            free -= pages;
            return false;
        }
    };
    /// Refuses the next `times` writes of that document.
    static runtime::DiskRefusal refusing(std::string_view type, int times = 1000) {
        // The name is compared first, so writes of other documents do not use up the count. With
        // times at 1, the first matching write is refused and the second goes through.
        return [type, times](const std::filesystem::path& file, std::size_t) mutable {
            return file.filename() == type && times-- > 0;
        };
    }
};

TEST_F(PurchaseTest, ListsProductsByTheirGold) {
    start();
    ProductsProxy::instance()->loadProducts();
    // A second request while the first is under way must not lead to a second productsLoaded.
    ProductsProxy::instance()->loadProducts();
    wait(1);
    EXPECT_EQ(heard("productsLoaded"), 1);
    EXPECT_THAT(ProductsProxy::instance()->products(),
                ElementsAre(Field(&services::Product::id, "gold.small"),
                            Field(&services::Product::price, 1000)));
}

TEST_F(PurchaseTest, GivesUpOnTheListAfterThreeAttemptsEachTime) {
    using Behaviour = services::Store::Behaviour;
    for (const Behaviour& broken :
         {Behaviour{.supported = false}, Behaviour{.setUpSucceeds = false},
          Behaviour{.productsLoad = false}}) {
        store = broken;
        start();
        EXPECT_EQ(heard("STARTUP_COMPLETE"), 1);
        // A new call begins a new series of attempts. In each, no further error may show after
        // 3.5, when attempts are still left, and exactly one more after another 4.
        for (const int series : {1, 2}) {
            ProductsProxy::instance()->loadProducts();
            wait(3.5);
            EXPECT_EQ(heard("productsError"), series - 1);
            wait(4);
            EXPECT_EQ(heard("productsError"), series);
        }
    }
}

TEST_F(PurchaseTest, GoesFromTheStoreToGoldTheSaveAndTheServer) {
    std::size_t count = 0;
    for (const auto& [os, outcome] : {std::pair{"Linux", Outcome::Succeed},
                                      {"Linux", Outcome::AlreadyOwned},
                                      {"Windows 10", Outcome::Succeed}}) {
        options.facts->os = os;
        // Progress carries over between the rounds, so the gold goes 350, 400, 450, while each
        // start draws from a new seed. An item already owned is credited and reported like a fresh
        // sale.
        options.seed = ++count;
        store.purchase = outcome;
        start();
        buy();
        EXPECT_TRUE(ended("success"));
        EXPECT_EQ(heard("goldUpdated 50"), 1);
        EXPECT_EQ(saved().gold, 300 + 50 * count);
        EXPECT_EQ(pendingReports(), 0U);
        const auto payments = host.records().payments();
        ASSERT_EQ(payments.size(), count);
        EXPECT_EQ(payments.back().productId, "gold.small");
        // Ties the payment on the server to the purchase in the save: the report must carry the
        // same transaction id.
        EXPECT_THAT(payments.back().request, HasSubstr(saved().purchases.back().transactionId));
    }
    EXPECT_THAT(events(), Contains(R"(purchaseSuccess {"id":"gold.small"})").Times(3));
}

TEST_F(PurchaseTest, EachPurchaseOnADesktopIsItsOwn) {
    options.facts->os = "Windows 10";
    start();
    // Both sales are of one product in one run, so the success count grows and only the
    // transaction id can tell them apart.
    for (const int count : {1, 2}) {
        buy();
        EXPECT_EQ(heard("purchaseEnded \"purchase:success\""), count);
    }
    const auto& purchases = saved().purchases;
    ASSERT_EQ(purchases.size(), 2U);
    EXPECT_NE(purchases[0].transactionId, purchases[1].transactionId);
}

TEST_F(PurchaseTest, TwoGamesThatDrewAlikeSendTwoReceipts) {
    // Two new players on one seed. The server keeps one order for each receipt.
    for (int game = 0; game < 2; ++game) {
        // The game has to be down before its files are removed. Seed and data are then the same
        // for both games, so the receipts must differ by something that is not drawn from the
        // seed.
        quit();
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.seed = 1;
        start();
        buy();
        EXPECT_TRUE(ended("success"));
    }
    EXPECT_EQ(recordedPayments(), 2U);
}

TEST_F(PurchaseTest, OnIOSTheGoldWaitsForTheGameToComeBack) {
    options.facts->os = "iPhone OS 9 iPad2,5";
    start();
    // The store answers while the game is inactive. The purchase must then stay open with the gold
    // still at 300, and setActive(true) must finish it at once, with no wait in between.
    run->setActive(false);
    buy();
    EXPECT_EQ(saved().gold, 300);
    EXPECT_TRUE(Globals::purchaseActive());
    run->setActive(true);
    EXPECT_TRUE(ended("success"));
    EXPECT_EQ(saved().gold, 350);
    EXPECT_EQ(host.records().payments().at(0).store, "64");
}

TEST_F(PurchaseTest, AFailedOrCancelledPurchaseCreditsNothing) {
    using Behaviour = services::Store::Behaviour;
    for (const auto& [behaviour, outcome] :
         {std::pair{Behaviour{.purchase = Outcome::Fail}, "failed"},
          {Behaviour{.purchase = Outcome::Cancel}, "cancelled"}}) {
        store = behaviour;
        start();
        buy();
        EXPECT_TRUE(ended(outcome));
        EXPECT_EQ(player().progression().gold, 300);
    }
    // The host ran all along, so zero means that no report was sent, not that one was lost.
    EXPECT_EQ(recordedPayments(), 0U);
    EXPECT_THAT(events(), Contains(R"(purchaseFailed {"id":"gold.small","reason":"6"})"));
}

TEST_F(PurchaseTest, ASaleThatTheStoreStillHoldsIsHandedAgainAndCreditedOnce) {
    // The store keeps the sale when it cannot consume it, and hands it again at each start, with
    // the saves holding its report, its purchase record, or both.
    const auto queue = [this] {
        return json::parse(
                   toText(*runtime::readFile(options.dataDir / services::Store::QUEUE_FILE)))
            .size();
    };
    store.consumeSucceeds = false;
    start();
    // With the host down the report stays pending, so the next start finds both the report and the
    // purchase record in the saves.
    host.stop();
    buy();
    EXPECT_TRUE(ended("success"));
    EXPECT_EQ(queue(), 1U);
    // In the first round the pending report and the purchase record can both reveal the sale as
    // known. In the second the report is answered and removed, which leaves the record alone to do
    // it.
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "its report answered" : "its report pending");
        if (answered) host.start();
        start();
        wait(1);
        EXPECT_EQ(saved().gold, 350);
        EXPECT_EQ(saved().purchases.size(), 1U);
        EXPECT_EQ(storedReports(), answered ? 0U : 1U);
        EXPECT_EQ(queue(), 1U);
    }
    EXPECT_EQ(recordedPayments(), 1U);

    store.consumeSucceeds = true;
    start();
    wait(1);
    EXPECT_EQ(saved().gold, 350);
    EXPECT_EQ(queue(), 0U);
    EXPECT_EQ(recordedPayments(), 1U);
    // A new sale of the same product does add gold, 350 to 400, so a sale is recognised by its
    // transaction and not by its product.
    buy();
    EXPECT_EQ(saved().gold, 400);
}

TEST_F(PurchaseTest, ReportsAreSentAgainUntilAnsweredEvenAfterACrash) {
    start();
    host.stop();
    buy();
    host.start();
    // The send made during buy() failed, and the next is due after about 30: nothing may arrive by
    // 28, and the report must be there 3 later.
    wait(28, 1000);
    EXPECT_EQ(recordedPayments(), 0U);
    wait(3, 1000);
    EXPECT_EQ(recordedPayments(), 1U);

    host.stop();
    buy();
    buy();
    host.start();
    // Unlike start(), begin() returns before the start-up is through. Saving at this point must
    // not replace the two stored reports with an empty list; with the earlier payment they make
    // the 3 expected.
    begin();
    DuvantaPayment::savePendingRequests();  // to the background before the start-up has read them
    wait(1);
    EXPECT_EQ(recordedPayments(), 3U);

    host.stop();
    // With the host down nothing can be answered now, so an empty list shows that the answered
    // reports had already left the disk.
    start();
    EXPECT_EQ(pendingReports(), 0U);
}

TEST_F(PurchaseTest, AReportGivesUpAfterFiftySendsUntilTheGameComesBack) {
    start();
    host.stop();
    buy();
    testing::internal::CaptureStderr();
    // The first send goes out with the purchase, and the fiftieth 49 * 30 later. The host is
    // started only after that one has failed, so the next 30 bring the error instead of a payment.
    wait(49 * 30, 30000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    host.start();
    testing::internal::CaptureStderr();
    wait(30, 30000);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("payment_error"));
    wait(120, 30000);
    EXPECT_EQ(recordedPayments(), 0U);

    // Saving and loading the list, as when the game goes to the background and returns, gives the
    // report a new series of sends.
    DuvantaPayment::savePendingRequests();
    DuvantaPayment::loadPendingRequests();
    wait(1);
    EXPECT_EQ(recordedPayments(), 1U);
}

TEST_F(PurchaseTest, MakesNoPurchaseWhoseReportCouldNotBeKept) {
    start();
    host.stop();
    buy();
    // Twelve large reports leave room for about thirty more of the usual size.
    auto reports = DuvantaPayment::exportPendingRequests();
    // The request is JSON kept as text inside the report, so it has to be parsed, enlarged and
    // written back as text.
    json request = json::parse(reports.front()["request"]);
    request["developerPayload"] = std::string(4000, 'p');
    reports.front()["request"] = request.dump();
    reports.resize(12, reports.front());
    DuvantaPayment::importPendingRequests(reports);
    // Starts at 1 for the sale above and grows after each sale that is not refused; the break
    // skips the increment. If the refusal comes with bought at 30, there were 30 successes and the
    // gold is 300 + 50 * 30 = 1800.
    int bought = 1;
    for (; bought < 100; ++bought) {
        framework::Core::getInstance()->executeCommand<PurchaseProductCommand>({"gold.small"});
        wait(1);
        if (ended("unrecordable")) break;
    }
    EXPECT_LT(bought, 100) << "no purchase was refused";
    EXPECT_EQ(heard("purchaseEnded \"purchase:success\""), bought) << "the store was asked";
    EXPECT_EQ(saved().gold, 300 + 50 * bought);
    const auto stored = LocalStorageProxy::instance()->loadData(LocalStorageProxy::TYPE_PAYMENT);
    // A null document has size 0, so a missing list compares as empty. Equal counts show that each
    // accepted sale has its report on the disk.
    EXPECT_EQ(stored.value_or(json{}).size(), pendingReports()) << "a report that was not kept";

    host.start();
    wait(30, 1000);
    // The server answers them all at once, in its own time.
    using Clock = std::chrono::steady_clock;
    // Measured in real time, because the replies do not follow the game's clock. The limit keeps a
    // lost reply from holding up the test for ever.
    for (const auto end = Clock::now() + std::chrono::seconds(30);
         pendingReports() > 0 && Clock::now() < end;) {
        wait(0.1);
    }
    EXPECT_EQ(pendingReports(), 0U);
    buy();
    EXPECT_EQ(heard("purchaseEnded \"purchase:success\""), bought + 1);
}

TEST_F(PurchaseTest, SellsNothingUnlessTheDiskHasRoomForWhatTheSaleWrites) {
    start();
    host.stop();
    // Each report quotes the store's message: eleven fill a page of the list's file.
    for (int report = 0; report < 11; ++report)
        buy();
    ASSERT_EQ(storedReports(), 11U);

    // With one page free, first the reports' list with one more cannot be written, then, once
    // the server has them all, the progression with one more purchase cannot.
    for (const std::size_t pending : {11U, 0U}) {
        SCOPED_TRACE(fmt::format("{} reports pending", pending));
        // Brings the host up just long enough to empty the stored list, then stops it again, so
        // that the report of the last sale below stays on the disk to be counted.
        if (pending == 0) {
            host.start();
            wait(30, 1000);
            for (int frame = 0; frame < 300 && storedReports() > 0; ++frame)
                wait(0.1);
            host.stop();
        }
        ASSERT_EQ(storedReports(), pending);
        const PlayerProgressionVO before = saved();
        // The successes from filling the list, and the refusal of the round before, would
        // otherwise spoil the counts that ended() and heard() make.
        notes.clear();
        runtime::refuseWrites(SmallDisk{.free = PAGE});
        framework::Core::getInstance()->executeCommand<PurchaseProductCommand>({"gold.small"});
        wait(1);
        EXPECT_TRUE(ended("unwritable"));
        EXPECT_EQ(heard("purchaseSuccess"), 0) << "the store was asked";
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(storedReports(), pending);
        EXPECT_EQ(player().progression().gold, before.gold) << "the shop shows gold";
        for (const std::string_view type :
             {LocalStorageProxy::TYPE_PAYMENT, LocalStorageProxy::TYPE_PLAYER_STATS}) {
            // The first document may have had its room set aside before the second was refused, so
            // a refused sale must give back both.
            EXPECT_FALSE(std::filesystem::exists(roomOf(type))) << "room kept from the disk";
        }
        runtime::refuseWrites({});
    }

    // With room for both, the sale is made, and its writes need no more than that room.
    const double gold = saved().gold;
    // This refusal starts with four pages and counts every write of the sale, including any room
    // taken in advance.
    runtime::refuseWrites(SmallDisk{.free = 4 * PAGE});
    buy();
    EXPECT_TRUE(ended("success"));
    EXPECT_EQ(saved().gold, gold + 50);
    EXPECT_EQ(storedReports(), 1U);
}

TEST_F(PurchaseTest, PostsAReportOnlyOnceItIsOnTheDiskAndCreditsItsGoldOnlyAfterIt) {
    start();
    // The disk fails while the store's dialog is up, after the sale has taken its room: it is
    // locked now, not full.
    framework::Core::getInstance()->executeCommand<PurchaseProductCommand>({"gold.small"});
    runtime::refuseWrites(refusing(LocalStorageProxy::TYPE_PAYMENT));
    // Long enough to reach the time of a second send, so the zero below also covers the repeat.
    wait(31, 1000);
    EXPECT_TRUE(ended("success"));
    EXPECT_EQ(recordedPayments(), 0U) << "a report that the next start would not know of";
    EXPECT_EQ(saved().gold, 300) << "gold whose report is not on the disk";
    EXPECT_EQ(heard("saveFailed"), 1);
    EXPECT_EQ(player().progression().gold, 350);

    // Mended: any later save writes the report, then posts it and writes the gold.
    runtime::refuseWrites({});
    // Nothing is waited for here: the report and the gold must both be on the disk when save()
    // returns. The post and its answer come later, during wait(1).
    player().save();
    EXPECT_EQ(storedReports(), 1U);
    EXPECT_EQ(saved().gold, 350);
    wait(1);
    EXPECT_EQ(recordedPayments(), 1U);
    EXPECT_EQ(storedReports(), 0U);
}

TEST_F(PurchaseTest, AnAnsweredReportStaysOnTheDiskUntilItsGoldIsThere) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed before the gold is written again" : "written again");
        start();
        const std::size_t payments = recordedPayments();
        framework::Core::getInstance()->executeCommand<PurchaseProductCommand>({"gold.small"});
        // Refuses just one write of the progression, after the command has been accepted. The
        // report is still written, posted and answered, but the gold is not yet stored.
        runtime::refuseWrites(refusing(LocalStorageProxy::TYPE_PLAYER_STATS, 1));
        wait(1);
        EXPECT_TRUE(ended("success"));
        EXPECT_EQ(recordedPayments(), payments + 1);
        const PlayerProgressionVO progression = saved();
        ASSERT_EQ(storedReports(), 1U) << "its gold is not on the disk yet";
        if (killed) {
            // Payments is 0 in the first round, the one that is killed, so the disk still holds
            // 300. The restart finds the report, adds its gold and makes 350; the second round
            // reaches 400.
            EXPECT_EQ(progression.gold, 300 + 50 * payments);
            start();
        } else {
            player().save();
        }
        wait(1);
        EXPECT_EQ(saved().gold, 350 + 50 * payments);
        EXPECT_EQ(saved().purchases.size(), payments + 1);
        EXPECT_EQ(storedReports(), 0U);
        EXPECT_EQ(pendingReports(), 0U);
    }
}

TEST_F(PurchaseTest, AReportWithoutItsGoldIsCreditedAtTheNextStartOnce) {
    start();
    host.stop();
    const PlayerProgressionVO before = saved();
    buy();
    const std::string transaction = saved().purchases.at(0).transactionId;
    writeSave(before);  // as if killed between the two saves

    // The first start finds a report without a purchase and restores both record and gold. The
    // second finds the pair and must add nothing. The third does the same while the report is at
    // last answered.
    for (const bool online : {false, false, true}) {
        if (online) host.start();
        start();
        EXPECT_EQ(saved().gold, 350);
        ASSERT_EQ(saved().purchases.size(), 1U);
        EXPECT_EQ(saved().purchases[0], player().progression().purchases[0]);
        EXPECT_EQ(saved().purchases[0].transactionId, transaction);
        EXPECT_EQ(saved().purchases[0].productId, "gold.small");
    }
    wait(1);
    EXPECT_EQ(pendingReports(), 0U);
    EXPECT_EQ(recordedPayments(), 1U);
}

TEST_F(PurchaseTest, APurchaseWhoseReportIsPendingIsNeverTrimmedAway) {
    start();
    host.stop();
    buy();
    const std::string transaction = saved().purchases.at(0).transactionId;
    // Two signatures of 40000 characters push the purchases past what the save keeps. The oldest
    // would be the first to go, but its report is pending, so it has to stay at the front.
    for (const char* product : {"second", "third"})
        player().addPurchase({.productId = product, .signature = std::string(40000, 's')});
    EXPECT_EQ(saved().purchases.front().transactionId, transaction);
    EXPECT_EQ(saved().purchases.back().productId, "third");

    // Once the server has it, it may go.
    host.start();
    wait(31, 1000);
    EXPECT_EQ(pendingReports(), 0U);
    player().addPurchase({.productId = "fourth", .signature = std::string(40000, 's')});
    // The newest purchase is now at the front, so the older ones have gone, the reported one
    // included. The start that follows must not take its absence for a sale still to be credited.
    EXPECT_EQ(saved().purchases.front().productId, "fourth");
    start();
    EXPECT_EQ(saved().gold, 350);
}

TEST_F(PurchaseTest, AReportIsHeldBackFromAnUnsafeHost) {
    // This address reaches the test's server, but is not one of those known to be local.
    settings["payment"]["host"] = fmt::format("http://0.0.0.0:{}", host.port());
    start();
    buy();
    // The sale itself goes through: the gold is saved, and the report waits in the list without
    // being posted.
    EXPECT_EQ(saved().gold, 350);
    EXPECT_EQ(pendingReports(), 1U);
    EXPECT_EQ(recordedPayments(), 0U);
}

TEST(PurchaseOnScreen, BlocksTheInterfaceUntilItEnds) {
    playtest::Game game;
    game.awaitStartScreen();
    framework::Core::getInstance()->executeCommand<PurchaseProductCommand>({"tombstep.gold.1"});
    // Short enough that the store has not answered yet, so the overlay and the blocked layer can
    // still be seen.
    game.wait(0.1);
    EXPECT_TRUE(game.shows("please_wait"));
    EXPECT_FALSE(Globals::scene2D()->uiLayer()->touchable());
    game.until("purchaseEnded");
    EXPECT_FALSE(game.shows("please_wait"));
    // Touch must come back with the end of the purchase, or the interface would stay blocked.
    EXPECT_TRUE(Globals::scene2D()->uiLayer()->touchable());
}

}  // namespace
}  // namespace game
