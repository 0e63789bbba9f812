#include "game/Globals.h"
#include "game/Notification.h"
#include "game/view/canvas/component/Scene2D.h"
#include "playtest/Game.h"

#include <gmock/gmock.h>

namespace {

TEST(MenuModule, LeadsToTheMapOnceHoweverOftenStartIsTapped) {
    playtest::Game game;
    game.awaitStartScreen();
    game.tap("start_button");
    game.tap(Point{640, 560});
    game.awaitModule(game::ModuleName::MAP);
    EXPECT_THAT(
        game.bodies("activateModule"),
        testing::ElementsAre(testing::HasSubstr("MenuMediator"), testing::HasSubstr("MapModule")));
    EXPECT_FALSE(game.shows("duvanta_icon"));
    EXPECT_TRUE(game::Globals::scene2D()->touchable());
}

}  // namespace
