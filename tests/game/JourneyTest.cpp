// Whole sittings, from screen to screen, against a real server.
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "support/MapGame.h"
#include "support/OnlineGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

using support::MapGame;

/// Plays the solution of a level that has been entered already, or enters it first.
void solve(playtest::Game& game, int level) {
    const auto path = fmt::format(TOMBSTEP_SOURCE_DIR "/tests/play/levels/{:02}.play", level);
    std::ifstream file{path};
    // Leaves this function only, so the calling test goes on after a missing script.
    ASSERT_TRUE(file) << path;
    std::string script;
    for (std::string line; std::getline(file, line);) {
        // A level line would enter the level again. An empty line takes its place, so that line
        // numbers in messages still fit the file.
        const bool skipped = line.starts_with("level ") && game.module() == ModuleName::GAME;
        script += skipped ? "\n" : line + "\n";
    }
    std::ostringstream ignored;
    playtest::runScript(game, script, path, ignored);
}

// Gives a test a server and an empty data folder. Games started with the same options share that
// folder, which is how a second start finds what the first one saved.
class Journey : public testing::Test {
protected:
    Journey() {
        std::string folder = std::filesystem::temp_directory_path() / "tombstep-journey-XXXXXX";
        // mkdtemp() writes the final name over the X's, so it needs a string that can be changed.
        options.dataDir = mkdtemp(folder.data());
    }
    ~Journey() override { std::filesystem::remove_all(options.dataDir); }

    support::GameServer server;
    runtime::Options options = runtime::Options::forTests();
};

TEST_F(Journey, FromAFirstStartToTheSecondLevel) {
    PlayerProgressionVO reached;
    {
        // The inner scope closes this game before the second one opens the same folder.
        MapGame game{0, options};
        game.openMap();
        game.tap("level_info_border");
        game.tap("play");
        game.awaitModule(ModuleName::GAME);
        solve(game, 1);
        game.see("me");
        game.tap("next");

        // The map moves on by itself.
        game.awaitModule(ModuleName::MAP);
        game.tap("play");
        game.awaitModule(ModuleName::GAME);
        // A copy, as the game and its progression are gone when it is compared.
        reached = game.progression();
        EXPECT_EQ(reached.currentLevelIndex, 1);
        ASSERT_EQ(reached.levelInfo.size(), 1);
        game.runtime().setActive(false);  // as closing the window does
    }

    MapGame game{0, options};
    EXPECT_EQ(game.progression(), reached);
    game.openMap();
    game.tapIsland(0);
    game.see("my_best_result");
}

TEST_F(Journey, ThroughEverythingThatTheMapOffers) {
    PlayerProgressionVO reached;
    {
        MapGame game{0, options};
        // A reference, so the checks and the loop below see the current values.
        const PlayerProgressionVO& progression = game.progression();
        game.openMap();

        game.tap("gold_icon");
        game.closeWith("button_buy");
        EXPECT_TRUE(game.shows("400"));

        game.tap("head_icon");
        game.closeWith("100");
        EXPECT_TRUE(game.shows("8/8"));

        game.tap("options_main");
        game.tap("options_namechange");
        game.wait(1.5);
        // The input field is reached by its place, 115 above the button.
        game.tap(playtest::screen::find("ok").front().centre - Point{0, 115});
        // The exclamation mark is not accepted, so the name at the end lacks it.
        game.runtime().type("Nefer!tari_2");
        game.tap("ok");
        game.closeWith("yep");
        EXPECT_FALSE(game.shows("options_namechange"));

        game.tap("options_credits");
        game.wait(1);
        // The icon is still found under the credits but cannot be tapped; the next tap closes
        // them.
        EXPECT_FALSE(playtest::screen::find("gold_icon").front().reachable);
        game.tap(Point{640, 100});

        game.tap("level_info_border");
        game.tap("get_torches");
        game.closeWith("20");
        EXPECT_EQ(progression.torch, 1);

        // Giving up costs a life, and they go faster than they refill.
        while (progression.lifes > 0) {
            game.tap("play");
            game.awaitModule(ModuleName::GAME);
            game.tap("powerup_pause");
            game.tap("back_to_map");
            game.awaitModule(ModuleName::MAP);
            // Opens the panel again for the next round, and after the last life for the
            // invitation.
            game.tap("level_info_border");
        }
        game.tap("invite");
        game.closeWith("ok");
        EXPECT_TRUE(game.shows("5/8"));
        EXPECT_EQ(game.runtime().openedLinks().size(), 1);

        game.tap("head_icon");
        game.closeWith("20");
        // The gold adds up: 400 less 100 for full lives, 20 for the torch and 20 for one life is
        // 260, and that life makes 5 into 6.
        EXPECT_TRUE(game.shows("6/8") && game.shows("260"));
        // The window is not deactivated here, so the changes must have been saved as they
        // happened.
        reached = progression;
    }

    MapGame game{0, options};
    EXPECT_EQ(game.progression(), reached);
    EXPECT_TRUE(reached.nameChanged && reached.friendsInvited);
    EXPECT_EQ(PlayerInfoProxy::instance()->playerName(), "Nefertari_2");
}

TEST_F(Journey, FromTheLastLevelThroughTheEndSceneToTheMap) {
    MapGame game;
    // Scripts count levels from 1, so the number of levels names the last one; the thumbs count
    // from 0, hence last - 1 below.
    const int last = static_cast<int>(GameDataProxy::instance()->getLevelIDs().size());
    solve(game, last);
    game.tap("next");
    game.awaitModule(ModuleName::EXTRO);
    // The end scene runs to its end without a tap, so it gets a longer limit.
    game.awaitModule(ModuleName::MAP, 120);

    game.wait(MapGame::REVEAL_SECONDS);
    EXPECT_FALSE(game.shows("level_info_border"));
    EXPECT_NEAR(game.cameraX(), game.thumb(last - 1).center().x(), 0.01);
    // There is no next level to open.
    game.wait(2);
    EXPECT_TRUE(playtest::screen::find("big_panel").empty());
    // Shows that the map still takes input when no panel has opened.
    game.tap("gold_icon");
    game.see("gold1");
}

}  // namespace
}  // namespace game
