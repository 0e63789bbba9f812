// An alert in a level holds it still until its OK, whatever else pauses and resumes it meanwhile.
#include "framework/mvc/core/Core.h"
#include "framework/utils/CountdownTimer.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/controller/PaymentServerErrorCommand.h"
#include "game/model/LevelProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/ui/death/Death1Panel.h"
#include "game/modules/game/ui/hud/HUDMediator.h"
#include "game/view/ui/AlertPanel.h"
#include "game/view/ui/Fader.h"
#include "platform/display/Image.h"
#include "platform/runtime/Files.h"
#include "support/Interface.h"
#include "support/Level.h"
#include "support/MapGame.h"
#include "support/Stick.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

namespace fs = std::filesystem;
using support::Level;

/// A level of ten seconds whose saves can be made to fail while it runs.
class FailingLevel {
public:
    FailingLevel() : _folder(makeFolder()), level{"S . . . . .", "", "time: 0:10", options()} {}
    FailingLevel(const FailingLevel&) = delete;
    ~FailingLevel() { fs::remove_all(_folder); }

    /// A folder stands where the progression's new file would go.
    void failSaves() const { fs::create_directory(save().string() + ".tmp"); }
    void saveNow() const { PlayerInfoProxy::instance()->save(); }

    bool alertShows() const { return level.shows("info_save_error"); }
    void awaitAlert() {
        level.waitFor("the alert", [this] { return alertShows(); }, 2);
    }
    double timeLeft() const { return level.play().timer()->currentTime(); }
    void tripToTheBackground() {
        level.runtime().setActive(false);
        level.wait(3);
        level.runtime().setActive(true);
        level.step();
    }

private:
    static fs::path makeFolder() {
        std::string name = fs::temp_directory_path() / "tombstep-hold-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        return name;
    }
    runtime::Options options() const {
        auto options = runtime::Options::forTests();
        options.dataDir = _folder;
        return options;
    }
    fs::path save() const { return _folder / LocalStorageProxy::TYPE_PLAYER_STATS; }

    fs::path _folder;

public:
    Level level;  // after the folder that it plays in
};

/// The alert's panel has come, its tablet perhaps still sliding in.
bool alertOpens() {
    return !support::shown<AlertPanel>(*Globals::scene2D()).empty();
}

/// Where the alert's tablet stands, on the screen or beside it.
double tabletX() {
    const auto alerts = support::shown<AlertPanel>(*Globals::scene2D());
    if (alerts.empty()) return -1;
    for (const display::Image* image : support::shown<display::Image>(*alerts[0])) {
        if (image->texture() && image->texture()->name() == "alert_panel")
            return image->bounds(nullptr).x;
    }
    return -1;
}

/// Longer than the whole level: had the clock run, the sand would be out and a life lost.
void expectStandingStill(FailingLevel& on) {
    const double left = on.timeLeft();
    const int lifes = support::progression().lifes;
    on.level.wait(12);
    EXPECT_EQ(on.timeLeft(), left);
    EXPECT_FALSE(on.level.walk({{3, 0}})) << "the figure does not steer";
    EXPECT_EQ(on.level.cell().x, 0);
    EXPECT_TRUE(on.level.play().isPlaying());
    EXPECT_EQ(support::progression().lifes, lifes);
    EXPECT_THAT(support::shown<Death1Panel>(), testing::IsEmpty());
}

void expectRunning(FailingLevel& on) {
    const double left = on.timeLeft();
    on.level.wait(2);
    EXPECT_NEAR(on.timeLeft(), left - 2, 0.6);
    EXPECT_TRUE(on.level.walk({{3, 0}}));
    EXPECT_FALSE(Globals::isPaused());
}

/// A case that fails, say with an OK that a death panel covers, leaves the next ones to run.
void eachOnItsOwn(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST(AlertHold, TheLevelStandsStillFromTheAlertToItsOKWhateverElsePausesAndResumes) {
    struct Meanwhile {
        const char* name;
        std::function<void(FailingLevel&)> bringAlert;
        std::function<void(FailingLevel&)> underIt;
    };
    const auto failNow = [](FailingLevel& on) {
        on.failSaves();
        on.saveNow();
        on.awaitAlert();
    };
    const Meanwhile cases[] = {
        {"nothing", failNow, [](FailingLevel&) {}},
        {"a trip to the background", failNow, [](FailingLevel& on) { on.tripToTheBackground(); }},
        {"the save on the way to the background fails",
         [](FailingLevel& on) {
             on.failSaves();
             on.level.runtime().setActive(false);
             on.awaitAlert();
             on.level.wait(3);
             on.level.runtime().setActive(true);
             on.level.step();
         },
         [](FailingLevel&) {}},
        {"the pause panel closing as it comes",
         [](FailingLevel& on) {
             on.level.tap("powerup_pause");
             on.level.wait(1);
             on.level.tap("resume_game");
             on.failSaves();
             on.saveNow();
             on.awaitAlert();
             on.level.wait(1);
             ASSERT_FALSE(on.level.shows("resume_game"));
         },
         [](FailingLevel& on) { on.tripToTheBackground(); }},
        {"the hourglass stopping and starting the countdown", failNow,
         [](FailingLevel& on) {
             on.level.play().sendNotification(Notification::PAUSE_GAME_TIMER, true);
             on.level.play().sendNotification(Notification::PAUSE_GAME_TIMER, false);
         }},
        {"a second alert over it, closed first", failNow,
         [](FailingLevel& on) {
             framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
             on.level.wait(1);
             ASSERT_TRUE(on.level.shows("info_payment_error"));
             on.level.tap("ok");
             on.level.wait(1);
             ASSERT_FALSE(on.level.shows("info_payment_error"));
         }},
    };
    for (const Meanwhile& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.name);
        eachOnItsOwn([&] {
            FailingLevel on;
            on.level.wait(1);
            meanwhile.bringAlert(on);
            ASSERT_TRUE(on.alertShows());
            meanwhile.underIt(on);
            expectStandingStill(on);
            ASSERT_TRUE(on.alertShows());
            on.level.tap("ok");
            on.level.wait(1);
            EXPECT_FALSE(on.alertShows());
            expectRunning(on);
        });
    }
}

TEST(AlertHold, AtOKWhatElseHoldsTheLevelGoesOnHoldingIt) {
    struct Other {
        const char* name;
        std::function<void(FailingLevel&)> hold;
        std::function<void(FailingLevel&)> letGo;
    };
    const Other others[] = {
        {"the pause panel, whose save fails",
         [](FailingLevel& on) {
             on.failSaves();
             on.level.tap("powerup_pause");
             on.awaitAlert();
         },
         [](FailingLevel& on) { on.level.tap("resume_game"); }},
        {"the information panel",
         [](FailingLevel& on) {
             on.level.tap("impressum_button");
             on.failSaves();
             on.saveNow();
             on.awaitAlert();
         },
         [](FailingLevel& on) { on.level.tap("button_close"); }},
        {"a second alert beneath it",
         [](FailingLevel& on) {
             framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
             on.level.wait(1);
             on.failSaves();
             on.saveNow();
             on.awaitAlert();
         },
         [](FailingLevel& on) { on.level.tap("ok"); }},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.name);
        eachOnItsOwn([&] {
            FailingLevel on;
            other.hold(on);
            on.level.tap("ok");
            on.level.wait(1);
            EXPECT_FALSE(on.alertShows());
            on.tripToTheBackground();
            expectStandingStill(on);
            other.letGo(on);
            on.level.wait(1);
            expectRunning(on);
        });
    }
}

/// The alert lets go once it is answered: a finger on the stick steers while its tablet slides
/// away, and the closing tablet takes no touches.
TEST(AlertHold, TheStickSteersFromTheOKOn) {
    for (const double after : {0.0, 0.1, 0.3, 0.5, 0.8}) {
        SCOPED_TRACE(fmt::format("{} s after OK", after));
        eachOnItsOwn([&] {
            FailingLevel on;
            on.failSaves();
            on.saveNow();
            on.awaitAlert();
            on.level.tap("ok");
            on.level.wait(after);
            const double from = on.level.player().component()->x();
            support::Stick stick(on.level);
            stick.hold(90, 0.4);
            EXPECT_GT(on.level.player().component()->x() - from, 0.5);
        });
    }
}

/// What holds everything holds the curtain and the alerts too, also when an alert holds the level
/// already; once back, they go on.
TEST(AlertHold, TheBackgroundStopsTheCurtainAndTheAlertOverAHeldLevel) {
    FailingLevel on;
    on.failSaves();
    on.saveNow();
    on.level.waitFor("the alert", alertOpens, 2);
    on.level.wait(0.4);  // its tablet slides in from 0.3 s on
    Fader::instance()->fadeIn(0.5, Fader::MODE_LOADING_LEVEL, false);
    on.level.step();
    const auto seen = [] { return std::pair{Fader::instance()->y(), tabletX()}; };
    const auto asItLeft = seen();
    ASSERT_LT(asItLeft.first, 0) << "the curtain is still dropping";
    on.level.runtime().setActive(false);
    on.level.wait(2);
    EXPECT_EQ(seen(), asItLeft) << "in the background";
    on.level.runtime().setActive(true);
    on.level.wait(1.5);
    EXPECT_EQ(Fader::instance()->y(), 0) << "back, the curtain has come down";
    EXPECT_LT(tabletX(), asItLeft.second) << "and the tablet has slid on";
    EXPECT_TRUE(Globals::isPaused()) << "while the alert holds the level";
}

/// The level runs while the curtain lifts. An alert that comes then holds it at once, and lets the
/// curtain go on, for its OK cannot be tapped before the curtain is up.
TEST(AlertHold, AnAlertUnderTheLiftingCurtainHoldsTheLevelAndLetsTheCurtainLift) {
    FailingLevel on;
    Fader::instance()->fadeIn(0, Fader::MODE_LOADING_LEVEL, false);
    Fader::instance()->fadeOut(0.5, 1);
    framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
    on.level.waitFor("the curtain to lift", [] { return !Fader::isOnStage(); }, 3);
    ASSERT_TRUE(on.level.shows("info_payment_error"));
    expectStandingStill(on);
    on.level.tap("ok");
    on.level.wait(1);
    expectRunning(on);
}

/// The way from the map's play button into the level: the curtain drops and waits 2 s, the map
/// goes, the level comes 3 s later and is built, play starts, and the curtain lifts 2 s after.
/// An alert that comes at any moment of it holds the level from the start of play until its OK.
TEST(AlertHold, AnAlertOnTheWayIntoALevelHoldsThatLevel) {
    using support::MapGame;
    struct Moment {
        const char* name;
        std::function<void(MapGame&)> reach;
        double played = 0;  // seconds of play before the alert comes
        std::function<void(MapGame&)> meanwhile = [](MapGame&) {};
    };
    const auto after = [](double seconds) {
        return [seconds](MapGame& game) { game.wait(seconds); };
    };
    const auto playing = [](double seconds) {
        return [seconds](MapGame& game) {
            game.waitFor("play", [] { return HUDMediator::instance() != nullptr; }, 30);
            game.wait(seconds);
        };
    };
    const Moment moments[] = {
        {"as the curtain starts to drop", after(0)},
        {"while it drops", after(0.25)},
        {"once it is down", after(1)},
        {"as the map goes",
         [](MapGame& game) {
             const std::size_t seen = game.bodies("moduleDeactivated").size();
             game.waitFor(
                 "the map to go", [&] { return game.bodies("moduleDeactivated").size() > seen; },
                 5);
         }},
        {"during the switch", after(4)},
        {"during the build",
         [](MapGame& game) {
             game.waitFor("the level", [&] { return game.module() == ModuleName::GAME; }, 10);
             game.wait(0.5);
         }},
        {"sliding in as play starts",
         [](MapGame& game) {
             game.waitFor("the level", [&] { return game.module() == ModuleName::GAME; }, 10);
             game.wait(3.25);  // play starts 3.67 s after the level's activation
             ASSERT_FALSE(HUDMediator::instance());
         }},
        {"as play starts", playing(0)},
        {"while the curtain waits to lift", playing(1), 1},
        {"while the curtain lifts", playing(2.2), 2.2},
        {"in the background, from which the game comes back while the curtain lifts",
         [&](MapGame& game) {
             playing(2.1)(game);
             game.runtime().setActive(false);
         },
         2.1,
         [](MapGame& game) {
             game.wait(2);
             game.runtime().setActive(true);
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        eachOnItsOwn([&] {
            MapGame game;
            game.openMap();
            game.tapIsland(0);
            game.tap("play");
            moment.reach(game);
            framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
            moment.meanwhile(game);
            game.awaitModule(ModuleName::GAME, 30);
            game.wait(1);
            ASSERT_TRUE(game.shows("info_payment_error"));

            framework::CountdownTimer& timer = *GameModule::instance()->timer();
            const double left = timer.currentTime();
            const double time = LevelProxy::instance()->currentLevel()->time();
            EXPECT_GE(left, time - moment.played - 0.5) << "held from the alert on";
            const int lifes = MapGame::progression().lifes;
            game.wait(12);
            EXPECT_EQ(timer.currentTime(), left);
            EXPECT_TRUE(Globals::isPaused());
            EXPECT_EQ(MapGame::progression().lifes, lifes);
            EXPECT_THAT(support::shown<Death1Panel>(), testing::IsEmpty());

            game.tap("ok");
            game.wait(1);
            EXPECT_FALSE(Globals::isPaused());
            const double atOK = timer.currentTime();
            game.wait(2);
            EXPECT_NEAR(timer.currentTime(), atOK - 2, 0.6) << "the clock runs after OK";
        });
    }
}

/// Should the level be left with an alert up, the map comes all the same.
TEST(AlertHold, TheNextScreenIsNotHeld) {
    FailingLevel on;
    on.failSaves();
    on.saveNow();
    on.awaitAlert();
    on.level.play().sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP);
    on.level.awaitModule(ModuleName::MAP);
    EXPECT_FALSE(Globals::isPaused());
    on.level.tap("ok");
    on.level.wait(1);
    EXPECT_FALSE(on.alertShows());
}

}  // namespace
}  // namespace game
