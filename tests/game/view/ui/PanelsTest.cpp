/*
 * Checks alerts, the options' close button and the highscore list through what a player taps and
 * reads. The highscore tests run against a game with its own server, which the fixture fills
 * before the start screen comes up; panels then ask it for the level "one" and the tests wait 0.2
 * s for the answer. Weak references show whether a closed or removed panel is really freed.
 */
#include "game/controller/PaymentServerErrorCommand.h"
#include "game/modules/game/ui/summary/HighscoreEntry.h"
#include "game/view/ui/AlertPanel.h"
#include "game/view/ui/HighscorePanel.h"
#include "game/view/ui/OptionButtons.h"
#include "support/Interface.h"
#include "support/OnlineGame.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(AlertPanel, GivesOneResultThenClosesAndIsGone) {
    playtest::Game game;
    game.awaitStartScreen();
    // The expected text is the whole sequence: the result, if the button gives one, then the
    // closing. The close button gives no result, so its case holds "closed" alone.
    const std::pair<const char*, std::string> cases[] = {
        {"Yes", "true closed"}, {"No", "false closed"}, {"button_close", "closed"}};
    for (const auto& [button, expected] : cases) {
        std::string heard;
        auto made = make<AlertPanel>("Title", "Well?", "Yes", "No");
        made->onResult.add([&](bool result) { heard += result ? "true " : "false "; });
        made->onCancel.add([&] { heard += "closed"; });
        made->open();
        // Hands over the test's own strong reference and leaves it a weak one, so the alert lives
        // on only through those that show it and the last check can see it go.
        const Weak<AlertPanel> alert = std::exchange(made, nullptr);

        game.tap(button);
        // This second tap comes while the alert is still closing. If it counted, the first case
        // would read "true false closed".
        game.tap(placeOf("No"));
        EXPECT_THAT(heard, testing::Not(EndsWith("closed")));
        game.wait(0.7);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(alert);
    }

    framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
    game.wait(1);
    EXPECT_TRUE(game.shows("info_payment_error"));
    // This alert offers no way out but its ok button; after that the start button beneath it is
    // tapped.
    EXPECT_FALSE(game.shows("button_close"));
    game.tap("ok");
    game.tap("start_button");
}

TEST(CloseOptionButton, LeadsToTheStartScreenBehindTheCurtain) {
    playtest::Game game;
    game.awaitStartScreen();
    // The start screen's own activation is awaited before the button exists, so the wait after the
    // tap is for the one that the button brings about.
    game.until("activateModule");
    uiLayer().addChild(make<CloseOptionButton>());
    game.tap("options_close");
    EXPECT_FALSE(game.curtainIsUp());
    game.until("activateModule", 0.6);
    // Bodies are compared as JSON text, which is why the quotation marks belong to the expected
    // value.
    EXPECT_EQ(game.bodies("activateModule").back(), R"("MenuMediator")");
}

// Fills level "one" with 60 rivals whose scores fall by 100 from 6000 to 100, so rival i stands at
// place i + 1. The options can be passed in so that a derived fixture can start the same game on a
// weaker graphics profile.
struct Highscores : testing::Test {
    explicit Highscores(runtime::Options options = runtime::Options::forTests())
        : game(std::move(options)) {
        auto records = game.server.records();
        for (int i = 0; i < 60; ++i) {
            const std::string id = std::to_string(i);
            records.savePlayer({.id = id, .name = "rival " + id, .deviceDigest = id});
            records.addScore("one", id, {.baseScore = 6000 - 100 * i});
        }
        game.awaitStartScreen();
    }

    // The local reference ends with the method; the UI layer keeps the panel alive, and the
    // returned reference is good only until the panel is removed from it.
    HighscorePanel& open(bool withOwnRow) {
        const auto panel = make<HighscorePanel>(withOwnRow);
        uiLayer().addChild(panel);
        panel->showEntries("one");
        return *panel;
    }

    OnlineGame game;
};

TEST_F(Highscores, ScrollToTheFiftiethWithLabelsOnlyInView) {
    // A score of 50 lies below the last rival's 100 and so takes place 61, beyond the fifty that
    // can be scrolled to. It has to be stored before the panel asks for the list.
    game.server.records().addScore("one", PlayerInfoProxy::instance()->playerId(),
                                   {.baseScore = 50});
    HighscorePanel& panel = open(true);
    game.wait(0.2);
    EXPECT_THAT(texts(*shown<HighscoreEntry>().back()), ElementsAre("MY BEST", "50", "61."));
    HighscoreEntry& first = *shown<HighscoreEntry>().front();
    EXPECT_THAT(texts(first), ElementsAre("RIVAL 0", "6.000", "1."));

    // Both points are taken before scrolling, as the rows move away from them. They lie four rows
    // apart, so 14 drags cover up to 56 rows, enough to reach the end of a list of 50.
    const Point top = placeOf("2.");
    const Point bottom = placeOf("6.");
    for (int i = 0; i < 14; ++i)
        game.drag(bottom, top, 0.3);
    EXPECT_TRUE(game.shows("50."));
    EXPECT_FALSE(game.shows("51."));
    EXPECT_LE(shown<HighscoreEntry>(panel).size(), 9U);
    // Making the row visible by hand shows that its labels were taken away when it left the view,
    // not merely hidden along with it. Scrolling back has to bring them back.
    first.setVisible(true);
    EXPECT_THAT(texts(first), IsEmpty());

    for (int i = 0; i < 14; ++i)
        game.drag(top, bottom, 0.3);
    EXPECT_THAT(texts(first), ElementsAre("RIVAL 0", "6.000", "1."));
}

struct ConstrainedHighscores : Highscores {
    ConstrainedHighscores() : Highscores(constrained()) {}

    // Static because it runs before the base class, and with it the game, is constructed.
    static runtime::Options constrained() {
        auto options = runtime::Options::forTests();
        options.refusedProfiles = {gpu::Profile::Extended, gpu::Profile::Baseline};
        return options;
    }
};

TEST_F(ConstrainedHighscores, EndAtTheTwentieth) {
    open(false);
    game.wait(0.2);
    const Point top = placeOf("2.");
    const Point bottom = placeOf("6.");
    // Six drags of four rows make 24, enough to pass the twentieth place if the list went on.
    for (int i = 0; i < 6; ++i)
        game.drag(bottom, top, 0.3);
    EXPECT_TRUE(game.shows("20."));
    EXPECT_FALSE(game.shows("21."));
}

TEST_F(Highscores, ShowNothingAfterAFailureAndIgnoreALateAnswer) {
    Weak<HighscorePanel> panel = &open(true);
    // The panel is removed before the server's answer has been waited for. The 0.2 s let the
    // answer arrive with no panel to fill, and the weak reference must be empty by then.
    uiLayer().removeChild(panel, true);
    game.wait(0.2);
    EXPECT_FALSE(panel);

    panel = &open(true);
    game.wait(0.2);
    EXPECT_TRUE(game.shows("1."));
    EXPECT_FALSE(game.shows("my_best_result")) << "the player has no score there";
    uiLayer().removeChild(panel, true);

    // The earlier panel is already gone, so the rows counted at the end can only belong to this
    // one. The loading icon has to disappear on failure as well, not just when entries arrive.
    game.server.stop();
    open(true);
    EXPECT_TRUE(game.shows("loading_icon"));
    game.wait(0.2);
    EXPECT_FALSE(game.shows("loading_icon"));
    EXPECT_THAT(shown<HighscoreEntry>(), IsEmpty());
}

TEST(HighscoreEntry, KeepsWhateverTheServerSendsInsideTheRow) {
    playtest::Game game;
    game.awaitStartScreen();
    std::string umlauts;
    for (int i = 0; i < 5000; ++i)
        umlauts += "ä";
    // The names are, in order: wide letters, 10000 bytes of two-byte characters, line breaks and a
    // tab, bytes that are not valid UTF-8, and nothing at all.
    for (const std::string& name : {std::string(24, 'W'), umlauts, std::string{"a\nb\u2028c\td"},
                                    std::string(200, '\x80'), std::string{}}) {
        const auto row = make<HighscoreEntry>();
        row->init(123456, name, std::numeric_limits<int>::max());
        row->setVisible(true);
        row->activate();
        for (const auto* label : shown<ostrelui3d::Text>(*row)) {
            const Point corner = label->localToGlobal({0, 0});
            const Rect box{corner.x, corner.y, label->width(), label->height()};
            // The union of the two boxes equals the row's box exactly when the label does not
            // stick out on any side. The row has no parent, so global coordinates are the row's
            // own.
            EXPECT_EQ(box.united({0, 0, row->width(), row->height()}),
                      (Rect{0, 0, row->width(), row->height()}))
                << label->text();
        }
    }
}

}  // namespace
