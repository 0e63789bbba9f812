/*
 * Runs the end scene in a whole game: once to its end, once broken off midway, and once with its
 * bundle missing. Each test first reaches the start screen and then requests the scene through
 * openEndScene.
 */
#include "game/modules/extro/ExtroModule.h"

#include "game/model/AppSettingsProxy.h"
#include "platform/audio/Channel.h"
#include "platform/tween/Tween.h"
#include "playtest/Game.h"

#include <gmock/gmock.h>

namespace {

using game::ModuleName;

void openEndScene(playtest::Game& game) {
    framework::Core::getInstance()->sendNotification(game::Notification::ACTIVATE_MODULE,
                                                     ModuleName::EXTRO);
    // Just past the three seconds that a change of screens takes.
    game.wait(3.2);
}

TEST(ExtroModule, PlaysItsDialogueAndReturnsToTheMapAfter49Seconds) {
    playtest::Game game;
    game.awaitStartScreen();
    openEndScene(game);
    const int began = runtime::now();
    for (const char* line : {"extro_tamsor1", "extro_player1", "extro_tamsor2", "extro_player2",
                             "extro_tamsor3", "extro_player3", "extro_tamsor4"}) {
        // Each line must appear within six seconds of the one before, which also fixes their
        // order.
        game.waitFor(line, [&] { return game.shows(line); }, 6);
    }
    // The third request is the one the scene sends itself when it is over; openEndScene sent the
    // second.
    game.waitFor("the end", [&] { return game.bodies("activateModule").size() == 3; });
    // In milliseconds, counted from the moment openEndScene returned.
    EXPECT_NEAR(runtime::now() - began, 49000, 300);
    game.awaitModule(ModuleName::MAP);
}

TEST(ExtroModule, FallsSilentWhenItIsLeftEarly) {
    playtest::Game game;
    game.awaitStartScreen();
    openEndScene(game);
    game.wait(35);
    auto& module = dynamic_cast<game::ExtroModule&>(
        *framework::Core::getInstance()->retrieveMediator(ModuleName::EXTRO));
    module.deactivate();
    // A second call must do no harm.
    module.deactivate();
    game.step();
    EXPECT_EQ(audio::playingChannels(), 0U);
    EXPECT_EQ(tween::activeCount(), 0U);
}

TEST(ExtroModule, EndsTheGameNamingABundleThatIsMissing) {
    playtest::Game game;
    game.awaitStartScreen();
    // Changed only after the start screen is up, so the load that fails is the end scene's own.
    game::AppSettingsProxy::settings().mediaUrl = "nowhere/";
    EXPECT_THROW(openEndScene(game), playtest::Failure);
    EXPECT_THAT(game.runtime().fatalMessage(), testing::HasSubstr("endscene_android.qmx"));
}

}  // namespace
