/*
 * Sends the app to the background and back and checks what AppManager does to the pause state,
 * frame rate and volume. The fixture supplies the holder that pauses the game, and a test calls
 * finishStartUp() when it wants that holder in place.
 */
#include "game/AppManager.h"

#include "game/Globals.h"
#include "platform/audio/Channel.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Backgrounding : testing::Test {
    Backgrounding() {
        Globals::init(&runtime::stage(), nullptr);
        // Made in the body and not beside its declaration, because Globals must be set up first.
        manager = make<AppManager>();
    }

    void finishStartUp() {
        manager->setHolder([] {
            Globals::setIsPaused(true);
            return Hold{[] { Globals::setIsPaused(false); }};
        });
    }

    runtime::Runtime runtime{runtime::Options::forTests()};
    Ref<AppManager> manager;
};

TEST_F(Backgrounding, PausesSlowsDownAndIsSilentExceptDuringAPurchase) {
    finishStartUp();
    // A purchase changes the volume alone: the game still pauses and drops to one frame per
    // second.
    for (const bool buying : {false, true}) {
        Globals::setPurchaseActive(buying);
        runtime.setActive(false);
        EXPECT_TRUE(Globals::isPaused());
        EXPECT_EQ(runtime::stage().frameRate(), 1);
        EXPECT_EQ(audio::globalVolume(), buying ? 1 : 0);

        runtime.setActive(true);
        EXPECT_FALSE(Globals::isPaused());
        EXPECT_EQ(runtime::stage().frameRate(), 60);
        EXPECT_EQ(audio::globalVolume(), 1);
    }
}

TEST_F(Backgrounding, StaysSlowWhileTheStartUpGoesOnBehindIt) {
    runtime.setActive(false);
    // The preset's 30 fps must not speed up a stage in the background; it takes effect on the
    // return.
    Globals::setRenderFeatures(std::vector<RenderPreset>{{{}, {.fps = 30}}});
    finishStartUp();
    EXPECT_EQ(runtime::stage().frameRate(), 1);
    runtime.setActive(true);
    EXPECT_EQ(runtime::stage().frameRate(), 30);
    EXPECT_TRUE(runtime.uncaughtErrors().empty());
}

TEST_F(Backgrounding, ALostContextEndsTheGame) {
    gpu::context().request(gpu::Profile::Baseline);
    // A requested context needs frames to arrive, and must not end the game by arriving.
    runtime.advance(0.1);
    EXPECT_FALSE(runtime.exitCode());
    gpu::context().reportLost();
    runtime.advance(0.1);
    EXPECT_TRUE(runtime.exitCode());
}

}  // namespace
}  // namespace game
