/*
 * Checks when the module manager leaves one screen and activates the next, on a runtime whose
 * clock moves only when a test advances it. Noted screens write "+name" and "-name" into a shared
 * log, and a listener adds "left name". Both ask and wait advance the clock and hand over the
 * entries gathered since the last call.
 */
#include "game/modules/ModuleManager.h"

#include "game/modules/intro/IntroModule.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Log = std::vector<std::string>;

class NotedScreen final : public framework::Mediator, public IModule {
public:
    NotedScreen(std::string_view name, Log& log) : Mediator(name), _log(log) {}

    void activate(LevelProxy*) override { _log.push_back("+" + name()); }
    void deactivate() override { _log.push_back("-" + name()); }

private:
    Log& _log;
};

struct Screens : testing::Test {
    Screens() {
        manager->addModule(make<IntroModule>());
        for (const auto name : {ModuleName::MENU, ModuleName::MAP})
            manager->addModule(make<NotedScreen>(name, log));
        manager->addNotificationListener(Notification::MODULE_DEACTIVATED, [this](IModule* left) {
            log.push_back("left " + left->name());
        });
    }

    Log ask(std::string_view name, double seconds) {
        manager->sendNotification(Notification::ACTIVATE_MODULE, name);
        return wait(seconds);
    }
    Log wait(double seconds) {
        runtime.advance(seconds);
        // Empties the log as it is returned, so entries from an ignored ask do not turn up in the
        // next expectation.
        return std::exchange(log, {});
    }

    // Declared before the manager, so it exists when the manager is made and outlives it.
    runtime::Runtime runtime{runtime::Options::forTests()};
    Ref<ModuleManager> manager = make<ModuleManager>();
    Log log;
};

TEST_F(Screens, TheFirstComesOnTheNextTickAndLaterOnesAfterThreeSeconds) {
    EXPECT_EQ(ask(ModuleName::MENU, 0), Log{});
    EXPECT_EQ(wait(0.01), Log{"+MenuMediator"});

    EXPECT_EQ(ask(ModuleName::MAP, 2.9), (Log{"-MenuMediator", "left MenuMediator"}));
    // The old screen stays the current one until its successor is activated, although it has
    // already been deactivated.
    EXPECT_EQ(manager->currentModule()->name(), ModuleName::MENU);
    EXPECT_EQ(wait(0.2), Log{"+MapModule"});
}

TEST_F(Screens, RequestsAreNotMergedAndUnknownNamesChangeNothing) {
    ask(ModuleName::MAP, 1);
    EXPECT_EQ(ask("Nowhere", 4), Log{});

    ask(ModuleName::MAP, 1);
    // Both requests run to their end: the map comes on three seconds after its own request, and is
    // left again a second later for the start screen.
    EXPECT_EQ(ask(ModuleName::MENU, 4), (Log{"-MapModule", "left MapModule", "+MapModule",
                                             "-MapModule", "left MapModule", "+MenuMediator"}));
}

TEST_F(Screens, TheIntroPassesOnToTheStartScreen) {
    // The intro is a real module and logs no "+" or "-", only the listener's entry.
    EXPECT_EQ(ask(IntroModule::NAME, 4), (Log{"left IntroModule", "+MenuMediator"}));
}

}  // namespace
}  // namespace game
