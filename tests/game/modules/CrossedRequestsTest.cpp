/*
 * Sends pairs of screen requests a short time apart and checks that the second screen wins and
 * that nothing of the first is left behind. SetUp records how many nodes the start screen has in
 * the 3D scene and in the UI layer. Each later case goes back to that screen and compares its
 * counts with these, so a leftover node shows up as a difference.
 */
#include "framework/mvc/core/Core.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/Fader.h"
#include "ostrelui3d/element/Element.h"
#include "platform/scene/Scene.h"
#include "support/Level.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The real screens, asked for twice within one change.
struct CrossedRequests : testing::Test {
    static Ref<LevelProxy> newLevel() {
        return make<LevelProxy>(LevelDocument::parse(support::Level::document("S . .")));
    }

    static void ask(ModuleRequest request) {
        Fader::instance()->fadeIn(0, Fader::MODE_LOADING_LEVEL);
        framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE, request);
    }

    void settleOn(std::string_view module) {
        // Outlasts the three seconds that pass between leaving one screen and activating the next.
        game.wait(3.1);
        game.awaitModule(module);
    }

    /// Goes to the start screen, and counts what is on the stage there.
    std::pair<std::size_t, int> whatStays() {
        ask(ModuleName::MENU);
        settleOn(ModuleName::MENU);
        return {Globals::scene3D()->children().size(),
                Globals::scene2D()->uiLayer()->numChildren()};
    }

    void SetUp() override {
        game.awaitStartScreen();
        // Taken by the same route as the later counts, so both sides of the comparison have been
        // through a full change of screens.
        plain = whatStays();
    }

    playtest::Game game;
    std::pair<std::size_t, int> plain;
};

TEST_F(CrossedRequests, TheFirstScreenMakesWayForTheSecond) {
    // First screen, seconds until the second request, second screen. Every gap is shorter than the
    // change itself.
    const std::tuple<std::string_view, double, std::string_view> cases[] = {
        {ModuleName::MENU, 1, ModuleName::MENU},  {ModuleName::MENU, 0, ModuleName::MAP},
        {ModuleName::MAP, 0, ModuleName::EXTRO},  {ModuleName::MAP, 2, ModuleName::GAME},
        {ModuleName::EXTRO, 2, ModuleName::GAME}, {ModuleName::GAME, 0, ModuleName::MAP},
        {ModuleName::GAME, 0.4, ModuleName::MAP}, {ModuleName::GAME, 2, ModuleName::GAME}};
    const auto request = [](std::string_view name) {
        // Only the play screen is given a level, and a new one for each request.
        return ModuleRequest{name, name == ModuleName::GAME ? newLevel() : nullptr};
    };
    for (const auto& [first, gap, second] : cases) {
        SCOPED_TRACE(fmt::format("{}, and {} s later {}", first, gap, second));
        ask(request(first));
        game.wait(gap);
        ask(request(second));
        settleOn(second);
        EXPECT_EQ(whatStays(), plain);
        EXPECT_FALSE(LevelProxy::instance());
    }
}

TEST_F(CrossedRequests, ALevelAskedForTwiceIsPlayedAndNoLevelLeadsToTheMap) {
    const auto level = newLevel();
    ask({ModuleName::GAME, level});
    game.wait(1);
    // The very same level object is handed over again while the first request is still pending.
    ask({ModuleName::GAME, level});
    settleOn(ModuleName::GAME);
    EXPECT_TRUE(game.walk({{2, 0}}));

    // Without a level the play screen cannot start, and the map comes up instead.
    ask(ModuleName::GAME);
    settleOn(ModuleName::MAP);
    EXPECT_EQ(whatStays(), plain);
}

}  // namespace
}  // namespace game
