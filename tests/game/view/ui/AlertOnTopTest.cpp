// An alert stands above whatever else is open, and its message fits on its tablet.
#include "framework/mvc/core/Core.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/controller/PaymentServerErrorCommand.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/Localize.h"
#include "game/modules/game/ui/death/DeathPanel.h"
#include "game/modules/game/ui/summary/SummaryPanel.h"
#include "game/modules/map/ui/CreditsPanel.h"
#include "game/view/ui/AlertPanel.h"
#include "game/view/ui/Fader.h"
#include "platform/runtime/Files.h"
#include "support/Interface.h"
#include "support/Level.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;
namespace fs = std::filesystem;

/// Every later save of the progression fails, as on a full disk.
void blockSaves() {
    fs::create_directory(runtime::dataDir() /
                         (std::string(LocalStorageProxy::TYPE_PLAYER_STATS) + ".tmp"));
}

void failASave() {
    blockSaves();
    PlayerInfoProxy::instance()->save();
}

bool alertIsOpen() {
    return !shown<AlertPanel>(*Globals::scene2D()).empty();
}

bool okCanBeTapped() {
    const auto found = playtest::screen::find("ok");
    return found.size() == 1 && found[0].reachable;
}

/// The alert is drawn after every other panel, and its OK closes it and nothing else.
void expectOnTopAndAnswered(playtest::Game& game, const std::function<bool()>& otherIsOpen) {
    game.waitFor("the alert", alertIsOpen, 3);
    game.waitFor("the other panel", otherIsOpen, 10);
    game.wait(8);  // for whatever slides in late, such as the highscores
    ASSERT_TRUE(otherIsOpen());
    const auto panels = shown<ModalPanel>(*Globals::scene2D());
    EXPECT_TRUE(dynamic_cast<AlertPanel*>(panels.back())) << "drawn last of all";
    game.waitFor("an OK to tap", okCanBeTapped, 2);
    game.tap("ok");
    game.wait(1);
    EXPECT_FALSE(game.shows("info_save_error"));
    EXPECT_TRUE(otherIsOpen()) << "the tap was the alert's alone";
}

TEST(AlertOnTop, AboveTheSummaryAndItsHighscores) {
    for (const bool alertFirst : {true, false}) {
        SCOPED_TRACE(alertFirst ? "the alert first" : "the summary first");
        Level level{"S o E"};  // the plate opens the exit
        const auto summaryIsOpen = [] { return !shown<SummaryPanel>().empty(); };
        level.walk({{2, 0}});
        if (alertFirst) {
            // Between the end of play and the summary.
            level.until("levelCompleted");
            failASave();
            level.waitFor("the alert", alertIsOpen);
            ASSERT_FALSE(summaryIsOpen());
        } else {
            level.waitFor("the summary", summaryIsOpen);
            level.wait(0.5);
            failASave();
        }
        expectOnTopAndAnswered(level, summaryIsOpen);
        level.tap("next");
        level.until("activateModule");
    }
}

TEST(AlertOnTop, AboveTheDeathPanel) {
    for (const bool alertFirst : {true, false}) {
        SCOPED_TRACE(alertFirst ? "the alert first" : "the death panel first");
        Level level{"S h", "h trapdoor activated"};
        const auto deathIsOpen = [] { return !shown<DeathPanel>().empty(); };
        // The lost life is saved as the figure falls, before the panel comes.
        if (alertFirst) blockSaves();
        level.walk({{1, 0}});
        if (alertFirst) {
            level.waitFor("the alert", alertIsOpen);
            ASSERT_FALSE(deathIsOpen());
        } else {
            level.waitFor("the death panel", deathIsOpen);
            level.wait(0.5);
            failASave();
        }
        expectOnTopAndAnswered(level, deathIsOpen);
    }
}

/// The credits lie on the classic display list, which is drawn above the GPU 2D layer.
TEST(AlertOnTop, AboveTheCreditsWhichStayForTheNextTap) {
    for (const bool alertFirst : {true, false}) {
        SCOPED_TRACE(alertFirst ? "the alert first" : "the credits first");
        playtest::Game game;
        game.awaitStartScreen();
        game.tap("start_button");
        game.awaitModule(ModuleName::MAP);
        const auto creditsAreOpen = [] { return !shown<CreditsPanel>(*Globals::root()).empty(); };
        if (alertFirst) {
            failASave();
            game.wait(0.5);
            make<CreditsPanel>();  // as a player could not, with the alert in the way
        } else {
            game.tap("options_main");
            game.tap("options_credits");
            failASave();
        }
        expectOnTopAndAnswered(game, creditsAreOpen);
        game.tap(Point{5, 5});
        EXPECT_FALSE(creditsAreOpen());
        if (!game.shows("options_credits")) game.tap("options_main");
        game.tap("options_credits");
        EXPECT_TRUE(creditsAreOpen()) << "the map answers again";
        game.tap(Point{5, 5});
    }
}

/// The curtain lies on the classic display list too, and while it is down nothing beneath it may
/// be tapped: the alert's OK still works.
TEST(AlertOnTop, AboveTheCurtainItsOKWorksAndNothingBeneathIt) {
    Level level{"S . ."};
    const auto pause = playtest::screen::find("powerup_pause");
    ASSERT_EQ(pause.size(), 1U);
    Fader::instance()->fadeIn(0, Fader::MODE_LOADING_LEVEL, false);
    level.tap(pause[0].centre);
    level.wait(1);
    ASSERT_FALSE(level.shows("resume_game")) << "the pause button lies under the curtain";

    // As when a payment report cannot be delivered on the way into a level.
    framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
    level.waitFor("the alert", alertIsOpen, 3);
    level.waitFor("an OK to tap", okCanBeTapped, 3);
    level.tap(playtest::screen::find("ok").at(0).centre);
    level.wait(1);
    EXPECT_FALSE(alertIsOpen());
    EXPECT_TRUE(Fader::coversStage());
    level.tap(pause[0].centre);
    level.wait(1);
    EXPECT_FALSE(level.shows("resume_game")) << "and the tap went no further";
}

struct Window {
    int width, height;
};

/// A message runs from the title to a clearance above the OK, which stands on the tablet.
void expectFits(AlertPanel& alert, const std::string& message) {
    const auto images = shown<display::Image>(alert);
    const auto picture = std::ranges::find_if(images, [](const display::Image* image) {
        return image->texture() && image->texture()->name() == "alert_panel";
    });
    ASSERT_NE(picture, images.end());
    const Rect frame = (*picture)->bounds(nullptr);
    // The stone tablet of alert_panel.svg ends 854 pixels down its 960; the plinth follows.
    const double tablet = frame.y + frame.height * 854 / 960;

    const auto texts = shown<ostrelui3d::Text>(alert);
    const auto info = std::ranges::find(texts, message, &ostrelui3d::Text::text);
    ASSERT_NE(info, texts.end());
    const Rect read = (*info)->bounds(nullptr);
    const auto buttons = shown<ostrelui3d::Button>(alert);
    ASSERT_EQ(buttons.size(), 1U);
    const Rect ok = buttons[0]->bounds(nullptr);

    EXPECT_LT(read.bottom(), ok.y) << "the last line stays clear of the button";
    EXPECT_LE(ok.bottom(), tablet) << "the button stands on the tablet";
    EXPECT_GE(read.x, frame.x);
    EXPECT_LE(read.right(), frame.right());
    EXPECT_THAT(offStage(alert), testing::IsEmpty());
}

std::string withFiles(std::string_view key, const std::string& files) {
    std::string text = Localize::apply(key, true);
    return text.replace(text.find("#FILE#"), 6, files);
}

TEST(AlertFit, EveryMessageFitsItsTabletAtEveryWindowSizeInBothLanguages) {
    const std::string progress{LocalStorageProxy::TYPE_PLAYER_STATS};
    const std::string reports{LocalStorageProxy::TYPE_PAYMENT};
    for (const Window window : {Window{1024, 768}, Window{1280, 720}, Window{1920, 1080},
                                Window{540, 1170}, Window{960, 1080}}) {
        for (const std::string language : {"en", "de"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", window.width, window.height, language));
            auto options = runtime::Options::forTests();
            options.width = window.width;
            options.height = window.height;
            options.facts->language = language;
            playtest::Game game{options};
            game.awaitStartScreen();

            // Kept aside, or left where they were when even that failed; one or both.
            struct Unreadable {
                std::vector<std::string> files;
                const char* message;
            };
            const Unreadable unreadable[] = {
                {{progress + ".unreadable-1"}, "info_save_unreadable"},
                {{progress + ".unreadable-1", progress + ".unreadable-2"}, "info_saves_unreadable"},
                {{reports + ".unreadable-1"}, "info_reports_unreadable"},
                {{reports}, "info_reports_unreadable"},
                {{progress + ".unreadable-1", reports + ".unreadable-1"},
                 "info_progress_reports_unreadable"},
                {{progress, reports}, "info_progress_reports_unreadable"}};
            for (const auto& [files, key] : unreadable) {
                for (const std::string& file : files)
                    framework::Core::getInstance()->sendNotification(Notification::SAVE_UNREADABLE,
                                                                     std::string_view(file));
                const std::string names = fmt::format("{}", fmt::join(files, "\n"));
                const std::string message = withFiles(key, names);
                game.waitFor("the alert", [&] { return game.shows(message); }, 3);
                game.wait(1);
                SCOPED_TRACE(names);
                expectFits(*shown<AlertPanel>(*Globals::scene2D()).at(0), message);
                game.tap("ok");
                game.wait(1);
            }

            for (const char* key :
                 {"info_save_error", "info_reports_full_error", "info_payment_error",
                  "info_purchase_error", "info_shop_error", "info_link_error"}) {
                SCOPED_TRACE(key);
                const std::string message = Localize::apply(key, true);
                make<AlertPanel>("ERROR", message, "OK", "", false)->open();
                game.wait(1);
                expectFits(*shown<AlertPanel>(*Globals::scene2D()).at(0), message);
                game.tap("OK");
                game.wait(1);
            }
        }
    }
}

}  // namespace
