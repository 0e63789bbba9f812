/*
 * Runs the start screen in a complete game, once through its button and once by switching the
 * module off and on by hand. The first test reads the recorded module activations, the second the
 * number of playing audio channels.
 */
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/ModuleManager.h"
#include "game/view/canvas/component/Scene2D.h"
#include "platform/audio/Channel.h"
#include "playtest/Game.h"

#include <gmock/gmock.h>

namespace {

TEST(MenuModule, LeadsToTheMapOnceHoweverOftenStartIsTapped) {
    playtest::Game game;
    game.awaitStartScreen();
    game.tap("start_button");
    game.tap(Point{640, 560});
    game.awaitModule(game::ModuleName::MAP);
    // ElementsAre allows exactly these two activations in this order, so a second start from the
    // extra tap would fail here.
    EXPECT_THAT(
        game.bodies("activateModule"),
        testing::ElementsAre(testing::HasSubstr("MenuMediator"), testing::HasSubstr("MapModule")));
    EXPECT_FALSE(game.shows("duvanta_icon"));
    EXPECT_TRUE(game::Globals::scene2D()->touchable());
}

TEST(MenuModule, LetsTheWindBlowWhileItShowsWithoutMusic) {
    playtest::Game game;
    game.awaitStartScreen();
    game::IModule& screen = *game::ModuleManager::instance()->currentModule();
    const auto channelsOnAVisit = [&](bool musicOn) {
        screen.deactivate();
        game.wait(10);
        // Sounds of the previous visit must have died away, or they would be counted again below.
        EXPECT_EQ(audio::playingChannels(), 0U);
        game::PlayerInfoProxy::instance()->progression().musicOn = musicOn;
        screen.activate(nullptr);
        game.wait(10);
        return audio::playingChannels();
    };
    const std::size_t withWind = channelsOnAVisit(false);
    // The wind takes one channel more when the music is switched off.
    EXPECT_EQ(withWind, channelsOnAVisit(true) + 1);
}

}  // namespace
