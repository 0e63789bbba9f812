// An alert stands above whatever else is open.
#include "game/Globals.h"
#include "game/model/LocalStorageProxy.h"
#include "game/modules/game/ui/death/DeathPanel.h"
#include "game/modules/game/ui/summary/SummaryPanel.h"
#include "game/modules/map/ui/CreditsPanel.h"
#include "game/view/ui/AlertPanel.h"
#include "platform/runtime/Files.h"
#include "support/Interface.h"
#include "support/Level.h"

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

}  // namespace
