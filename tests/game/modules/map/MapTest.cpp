/*
 * Checks the map screen as a whole: the reveal of the next level, scrolling, competing touches,
 * replays, and whether leaving frees what was made. Most tests build a MapGame with a number of
 * completed levels, open the map, and then read the camera position and the number of open panels.
 * Levels are indexed from 0, so with two completed the map opens at thumb 1 and the reveal moves
 * on to thumb 2. The last test builds miniatures directly, without opening the map.
 */
#include "game/model/LevelProxy.h"
#include "game/modules/map/component/LevelInfoOverlay.h"
#include "game/modules/map/component/MapBatches.h"
#include "game/modules/map/component/MiniatureBuilder.h"
#include "game/view/ui/Fader.h"
#include "platform/tween/Tween.h"
#include "playtest/Screen.h"
#include "support/MapGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::MapGame;
using Phase = runtime::PointerEvent::Phase;

// A module that does nothing, so that the map can be left for a place that adds no objects or
// tweens of its own to the counts.
struct EmptyScreen final : framework::Mediator, IModule {
    EmptyScreen() : Mediator("Nowhere") {}
    void activate(LevelProxy*) override {}
    void deactivate() override {}
};

// Changes screens by notification, without going through any button. The fader is put into its map
// loading mode first, with a fade of zero length.
void goTo(const ModuleRequest& screen) {
    Fader::instance()->fadeIn(0, Fader::MODE_LOADING_MAP);
    framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE, screen);
}

// Counts the panels on screen by their shared background, which tells two stacked panels from one.
std::size_t panelsOpen() {
    return playtest::screen::find("big_panel").size();
}

TEST(Map, RevealsTheNextLevelAndOpensOnlyThoseUpToIt) {
    MapGame game{2};
    game.openMap(0);
    EXPECT_EQ(game.cameraX(), game.thumb(1).center().x());
    // This tap and the drag after it fall into the reveal. Neither may open a level or keep the
    // camera from reaching thumb 2.
    game.tap(game.thumb(1).getScreenCoords());
    game.drag({900, 100}, {300, 100}, 0.1);
    game.wait(MapGame::REVEAL_SECONDS);
    EXPECT_NEAR(game.cameraX(), game.thumb(2).center().x(), 0.01);
    EXPECT_EQ(panelsOpen(), 0);

    for (const char* shown : {"LEVEL 2", "1.500", "level_info_border", "?"})
        EXPECT_TRUE(game.shows(shown)) << shown;
    EXPECT_FALSE(game.thumb(0).overlay()->visible());

    // Index 3 lies beyond the newly revealed index 2 and stays shut, while the completed index 1
    // opens.
    game.tapIsland(3);
    EXPECT_EQ(panelsOpen(), 0);
    game.tapIsland(1);
    EXPECT_EQ(LevelProxy::instance()->index, 1);
    EXPECT_NEAR(game.cameraX(), game.thumb(1).center().x(), 0.01);
}

TEST(Map, TheRevealOpensTheNextLevelWhenAskedIfThereIsOne) {
    for (const int completed : {2, MapGame::ALL_LEVELS}) {
        MapGame game{completed};
        MapModule::setPlayNextLevel(true);
        game.openMap(MapGame::REVEAL_SECONDS + 2);
        // After 2 completed levels index 2 comes next. After all of them there is none, and the
        // request must open nothing.
        const bool hasNext = completed == 2;
        EXPECT_EQ(panelsOpen(), hasNext ? 1 : 0) << completed << " completed";
        if (hasNext) EXPECT_EQ(LevelProxy::instance()->index, 2);
    }
}

TEST(Map, ScrollsBetweenItsEndsUnderChangingColours) {
    MapGame game{MapGame::ALL_LEVELS};
    game.openMap();
    const double end = game.map()->thumbs().back()->center().x();
    const auto lastColor = game.map()->fogBottomColor();
    // Returns how far the camera still moves after the finger has left, not the length of the drag
    // itself.
    const auto glideAfter = [&](Point from, Point to, double seconds) {
        game.drag(from, to, seconds);
        const double released = game.cameraX();
        game.wait(2);
        return game.cameraX() - released;
    };

    glideAfter({1000, 200}, {200, 200}, 0.15);
    EXPECT_NEAR(game.cameraX(), end, 0.1);
    // Each begins on an island, which it must not select.
    EXPECT_EQ(glideAfter({640, 300}, {1000, 300}, 0.5), 0);
    // The slow drag above, over half a second, ends without a glide. This one takes a tenth of a
    // second and carries the camera more than 3 units further back.
    EXPECT_LT(glideAfter({400, 300}, {700, 300}, 0.1), -3);
    EXPECT_EQ(panelsOpen(), 0);

    // More swipes than the way back needs, so the camera also gets pushed against the start, where
    // it must come to rest at 0.
    for (int swipe = 0; swipe < 30; ++swipe)
        game.drag({200, 100}, {1200, 100}, 0.15);
    game.wait(2);
    EXPECT_NEAR(game.cameraX(), 0, 0.1);
    EXPECT_NE(game.map()->fogBottomColor(), lastColor);
    EXPECT_TRUE(game.shows("LEVEL 1"));
}

TEST(Map, OneTouchAtATimeOpensOneThing) {
    MapGame game{2};
    game.openMap();

    // A second level during the zoom.
    game.tap(game.thumb(2).getScreenCoords());
    // Selects the island directly, past the input handling, while the first selection is still
    // zooming. The first one has to win.
    game.thumb(1).select();
    game.wait(3);
    EXPECT_EQ(panelsOpen(), 1);
    EXPECT_EQ(LevelProxy::instance()->index, 2);
    game.closeWith("button_close");
    // The level proxy lives as long as its panel; code that runs after closing must expect a null
    // instance.
    EXPECT_EQ(LevelProxy::instance(), nullptr);

    // Two fingers on two buttons.
    for (const Phase phase : {Phase::Began, Phase::Ended}) {
        // Both fingers go down before either is lifted, so the two presses overlap and yet just
        // one panel may open.
        game.runtime().pointer(phase, playtest::screen::find("gold_icon").front().centre, 1);
        game.runtime().pointer(phase, playtest::screen::find("head_icon").front().centre, 2);
        game.step();
    }
    game.wait(2);
    EXPECT_EQ(panelsOpen(), 1);
    game.closeWith("button_close");

    // The click that ends the credits, on the island behind them.
    game.tap("options_main");
    game.tap("options_credits");
    // The first tap closes the credits and must not reach the island. The same tap repeated then
    // opens the level.
    game.tapIsland(2);
    EXPECT_EQ(panelsOpen(), 0);
    game.tapIsland(2);
    EXPECT_EQ(panelsOpen(), 1);
}

TEST(Map, SurvivesLossesOfFocusAndStrayTouchesOnTheWayToALevel) {
    MapGame game{1};
    game.tap("start_button");
    // One round loses and regains the focus, drags by 10 units and taps the middle of the screen.
    // It is repeated through loading, so the interruptions fall at many different moments.
    const auto pester = [&] {
        game.runtime().setActive(false);
        game.wait(1);
        game.runtime().setActive(true);
        game.drag({700, 150}, {690, 150}, 0.3);
        game.tap(Point{640, 330});
        game.wait(0.3);
    };
    // Through the build, the reveal and the zoom.
    for (int round = 0; round < 60 && !game.shows("play"); ++round)
        pester();
    // Gives a wrongly opened second panel time to appear before the count.
    game.wait(2);
    EXPECT_EQ(panelsOpen(), 1);

    game.tap("play");
    for (int round = 0; round < 6; ++round)
        pester();
    game.awaitModule(ModuleName::GAME);
    // Repeated taps must not ask for a screen twice.
    EXPECT_EQ(game.bodies("activateModule").size(), 3);  // start screen, map, level
}

TEST(Map, AReplayOpensTheLevelsPanelUnlessNoLifeIsLeft) {
    MapGame game{3};
    const auto level = make<LevelProxy>("2", GameDataProxy::instance()->getLevelDataByIndex(1));
    level->index = 1;
    // An index far past the last level is brought back to the last thumb, as the camera check
    // below shows. The panel still belongs to the replayed level, index 1.
    PlayerInfoProxy::instance()->setCurrentLevelIndex(999);
    goTo({ModuleName::MAP, level});
    game.awaitModule(ModuleName::MAP);
    EXPECT_TRUE(game.shows("LEVEL 2") && game.shows("play"));
    EXPECT_EQ(game.cameraX(), game.map()->thumbs().back()->center().x());

    // Takes away more lifes than the player can have, so none is left. The replay then ends in an
    // offer to wait instead of the play button.
    PlayerInfoProxy::instance()->addLife(-99);
    goTo({ModuleName::MAP, level});
    game.awaitModule(ModuleName::MAP);
    EXPECT_FALSE(game.shows("play"));
    game.closeWith("wait");
    game.tap("head_icon");
    game.see("buy_life");
}

TEST(Map, LeavesNothingBehindWheneverItIsLeft) {
    MapGame game{MapGame::ALL_LEVELS};
    ModuleManager::instance()->addModule(make<EmptyScreen>());
    // Returns the live objects and running tweens once the map has had five seconds to go.
    // Comparing the pair with an earlier one reveals a leak in either.
    const auto leave = [&] {
        goTo("Nowhere");
        game.wait(5);
        EXPECT_TRUE(playtest::screen::find("big_panel").empty());
        return std::pair{Object::liveCount(), tween::activeCount()};
    };
    const auto visitPanels = [&] {
        game.awaitModule(ModuleName::MAP);
        game.wait(MapGame::REVEAL_SECONDS);
        game.tap("gold_icon");
        game.see("gold6");
        game.closeWith("button_close");
        game.tap("level_info_back", 1);
        game.tap("get_mummy");
    };
    // A full visit comes before the baseline is taken, so whatever is created once and then kept
    // does not pass for a leak later.
    goTo(ModuleName::MAP);
    visitPanels();
    const auto before = leave();

    // Before the 3D map, in its build, and in the reveal.
    for (const double seconds : {3.2, 4.0, 6.0, 13.0}) {
        goTo(ModuleName::MAP);
        game.wait(seconds);
        EXPECT_EQ(leave(), before) << "left after " << seconds << " s";
    }
    goTo(ModuleName::MAP);
    visitPanels();
    EXPECT_EQ(leave(), before);
}

TEST(Miniature, CountsOnlyTilesWithinReachAndShowsAtLeastOne) {
    MapGame game;
    const auto root = make<scene::Node>();
    const auto batches = make<MapBatches>(*root);
    batches->addActionTiles();
    batches->addPillars();
    batches->addExtras();
    const auto build = [&](std::vector<TileEntry> tiles) {
        // The miniature is placed at x = 10, and its bounds give the width in tiles: tiles from -1
        // to 2 make 2 + 1 + 1 = 4.
        const auto built = MiniatureBuilder::build({.tiles = tiles}, *batches, *root, {10, 0, 0});
        for (const auto& object : built.objects)
            object->dispose();
        return built.max.x - built.min.x + 1;
    };
    const auto count = [&](std::string_view id) { return batches->get(id)->children().size(); };

    // The tile at 50 is too far away to widen the miniature, and what remains is a single tile0.
    EXPECT_EQ(build({{.id = "tile36", .x = 5}, {.id = "tile0", .x = 50}}), 1);
    EXPECT_EQ(count("tile0"), 1);

    EXPECT_EQ(build({{.id = "tile21", .x = -1},
                     {.id = "tile26"},
                     {.id = "tile33", .x = 1, .extra = "treasure1"},
                     {.id = "tile32", .x = 2, .extra = "treasure1"}}),
              4);
    // The batches keep their meshes between builds. Of the two tile0 one is from the first build,
    // so the second added three tile21 and one tile0 for its four tiles.
    EXPECT_EQ(count("tile21"), 3);
    EXPECT_EQ(count("tile26"), 0);
    EXPECT_EQ(count("tile0"), 2);
    EXPECT_EQ(count("pillar1") + count("pillar2"), 4);
    // Two tiles name the treasure but one is shown, the one at 10 + 1 = 11. The assertion stops
    // the test before the next line could index an empty list.
    ASSERT_EQ(count("treasure1"), 1);
    EXPECT_EQ(batches->get("treasure1")->children()[0]->position(), (Vec3{11, 0.4, 0}));
}

}  // namespace
}  // namespace game
