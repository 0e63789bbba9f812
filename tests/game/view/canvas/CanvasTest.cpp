/*
 * Covers the canvas from the choice of a graphics profile to still pictures, mesh batches and
 * camera shakes. The first test creates its own runtimes. The others share a fixture that waits
 * until the canvas is ready, points the camera at the origin and judges the picture by the colour
 * of its centre pixel.
 */
#include "game/view/canvas/CanvasMediator.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum gpu::Profile;

TEST(Canvas, SettlesOnTheBestProfileOrEndsWithAMessage) {
    auto options = runtime::Options::forTests();
    // Each round refuses one profile more than the last, since the options outlive the runtime.
    // The empty entry stands for the round in which none is left.
    for (const auto expected :
         std::vector<std::optional<gpu::Profile>>{Extended, Baseline, Constrained, {}}) {
        runtime::Runtime runtime{options};
        int ready = 0;
        make<CanvasMediator>()->addNotificationListener(Notification::CANVAS_READY,
                                                        [&] { ++ready; });
        runtime.advance(0.2);

        EXPECT_EQ(gpu::context().profile(), expected);
        EXPECT_EQ(ready, expected ? 1 : 0);
        // Without a profile the program has to end with a nonzero exit code and must not report
        // itself ready.
        EXPECT_EQ(runtime.exitCode().value_or(0) != 0, !expected);
        if (expected) options.refusedProfiles.push_back(*expected);
    }
}

struct ReadyCanvas : testing::Test {
    ReadyCanvas() {
        Globals::init(&runtime::stage(), nullptr);
        runtime.advance(0.1);
        Globals::scene3D()->camera().setPosition(0, 0, -20);
        Globals::scene3D()->camera().lookAt(Vec3(0));
    }

    static Ref<scene::Mesh> box(const Ref<scene::Filter>& paint) {
        return scene::Mesh::box("box", Vec3(4),
                                make<scene::Material>("", std::vector{paint}, false));
    }

    std::uint32_t centreColor() {
        // A capture holds four bytes per pixel, row by row. The centre of a picture 1280 wide
        // starts at (360 * 1280 + 640) * 4 = 1845760.
        const std::vector<std::uint8_t> pixels = runtime.capture();
        const std::size_t at = (360 * 1280 + 640) * std::size_t{4};
        return packColor(pixels[at], pixels[at + 1], pixels[at + 2]);
    }

    // The canvas needs a running runtime, so this member has to come first. Both exist before the
    // constructor body advances the time.
    runtime::Runtime runtime{runtime::Options::forTests()};
    Ref<CanvasMediator> canvas = make<CanvasMediator>();
};

TEST_F(ReadyCanvas, AStillFreezesThePictureUntilItIsCleared) {
    const auto paint = make<scene::ColorFilter>(0xFF0000);
    const auto level = box(paint);
    Globals::scene3D()->addChild(level);
    canvas->setLevel(level);

    // Pausing with false takes no still, so the picture is black.
    canvas->pause(false);
    EXPECT_EQ(centreColor(), 0x000000);
    canvas->resume();

    canvas->showStill();
    // The colour changes after the still was taken, so the centre stays red while the level itself
    // is hidden.
    paint->color = 0x00FF00;
    EXPECT_EQ(centreColor(), 0xFF0000);
    EXPECT_FALSE(level->visible());

    // Pausing replaces the older still with one of the current state, green. The later blue shows
    // only after resume().
    canvas->pause();
    paint->color = 0x0000FF;
    EXPECT_EQ(centreColor(), 0x00FF00);

    canvas->resume();
    EXPECT_EQ(centreColor(), 0x0000FF);
}

TEST_F(ReadyCanvas, BatchesLeaveTheSceneWithTheirManager) {
    const auto batches = make<MeshBatchManager>();
    // Holding a reference keeps the batch alive past the manager, so its missing parent can be
    // checked at the end.
    const Ref batch = batches->createMeshBatch("coin", *box(make<scene::ColorFilter>()), false);
    Globals::scene3D()->addChild(batch);
    const auto coin = batches->addMesh("coin", 0, 0, 0);
    EXPECT_EQ(centreColor(), 0xFFFFFF);
    batches->removeMesh("coin", coin);
    EXPECT_EQ(centreColor(), 0x000000);

    batches->dispose();
    EXPECT_EQ(batch->parent(), nullptr);
    EXPECT_EQ(MeshBatchManager::instance(), nullptr);
}

TEST_F(ReadyCanvas, EveryWayOfEndingAShakePutsTheCameraBack) {
    scene::Camera& camera = Globals::scene3D()->camera();
    // Calling this also moves time on by half a second, so the order and number of calls matter.
    const auto shakes = [&] {
        runtime.advance(0.5);
        return camera.position() != Vec3(0, 0, -20);
    };
    const auto changeScreens = [&] {
        canvas->sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP);
    };

    const auto shaker = make<CameraShaker>(camera);
    shaker->start(0.04, 0.7);
    EXPECT_TRUE(shakes());
    // A second has passed by now, more than the 0.7 the shake was given.
    EXPECT_FALSE(shakes());

    shaker->fadeIn(0.04, 0, 0.2);
    changeScreens();
    // A shake begun with fadeIn() carries on through a change of screen and needs fadeOut() to end
    // it.
    EXPECT_TRUE(shakes());
    shaker->fadeOut(0, 0.2, true);
    EXPECT_FALSE(shakes());

    shaker->start();
    EXPECT_TRUE(shakes());
    changeScreens();
    // A change of screen ends a shake begun with start(), and the shaker then ignores further
    // starts.
    EXPECT_FALSE(shakes());
    shaker->start();
    EXPECT_FALSE(shakes());
}

}  // namespace
}  // namespace game
