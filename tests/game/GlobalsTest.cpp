/*
 * Checks how Globals picks a render preset for a device, and two pieces of geometry: contact on
 * the ground and picking a ground point from a pixel. Runtimes are created per test, or per case,
 * because the device facts are read from the options.
 */
#include "game/Globals.h"

#include "platform/gpu/Context.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Globals, TakesTheFirstPresetThatListsTheDeviceOrElseTheLast) {
    const std::vector<RenderPreset> presets{
        {{"desktop", "ipad3,1"}, {.hasDynamicFogOverlay = true, .fps = 60}},
        {{"android", "ipad3,1"}, {.fps = 50}},
        {{"android_constrained"}, {.fps = 40}},
        {{}, {.fps = 30}}};
    using enum gpu::Profile;
    // The iPad is in the first two lists and takes the earlier. Mac OS 10.9 at Baseline goes by
    // the android list, Linux at Constrained by android_constrained, and the unknown iPhone falls
    // to the last preset.
    const std::tuple<const char*, gpu::Profile, double> cases[] = {
        {"Windows 10", Constrained, 60},
        {"iPhone OS 7 iPad3,1", Baseline, 60},
        {"Mac OS 10.9", Baseline, 50},
        {"Linux", Constrained, 40},
        {"iPhone OS 7 iPhone9,9", Baseline, 30}};

    for (const auto& [os, profile, fps] : cases) {
        auto options = runtime::Options::forTests();
        options.facts->os = os;
        runtime::Runtime runtime{options};
        gpu::context().request(profile);
        // Lets the requested context arrive before the presets are compared with its profile.
        runtime.advance(0.1);
        Globals::init(&runtime::stage(), nullptr);
        Globals::setRenderFeatures(presets);

        EXPECT_EQ(runtime::stage().frameRate(), fps) << os;
        EXPECT_DOUBLE_EQ(Globals::thread()->fps(), fps);
        // The factor is relative to 60 fps: a preset of 50 gives 1.2.
        EXPECT_DOUBLE_EQ(Globals::fpsFac(), 60 / fps);
        // Holds for the first preset too, although that one asks for the overlay.
        EXPECT_FALSE(Globals::features().hasDynamicFogOverlay);
    }
}

TEST(Globals, CannotGoOnWithoutAPreset) {
    runtime::Runtime runtime{runtime::Options::forTests()};
    Globals::init(&runtime::stage(), nullptr);
    Globals::setRenderFeatures({});
    EXPECT_NE(runtime.fatalMessage().find("renderFeatures"), std::string::npos);
}

TEST(Globals, ContactGoesByTheSumOfTheSquaredRadiiOnTheGround) {
    const auto here = make<scene::Node>();
    const auto there = make<scene::Node>();
    // The height of 9 must not count. The limit is 0.25 + 0.25 = 0.5: 0.7 squared is 0.49 and
    // touches, 0.71 squared is 0.5041 and does not.
    there->setPosition(0, 9, 0.7);
    EXPECT_TRUE(Globals::radialCollision(*here, 0.5, *there, 0.5));
    there->setZ(0.71);
    EXPECT_FALSE(Globals::radialCollision(*here, 0.5, *there, 0.5));
}

TEST(Globals, PicksGroundPointsRelativeToTheCameraRig) {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    const auto rig = make<scene::Node>();
    const auto camera = make<scene::Camera>();
    camera->setPosition(0, 15, -14);
    // Aimed before it has a parent, so the camera keeps looking at the rig's origin wherever the
    // rig goes.
    camera->lookAt({0, 0, 0});
    rig->addChild(camera);
    rig->setPosition(5, 0, 5);

    const Point pixel = camera->project({7, 0, 4});
    // The world point (7, 0, 4) less the rig's (5, 0, 5) is (2, 0, -1).
    EXPECT_LT(glm::distance(Globals::get3DFrom2D(*camera, pixel.x, pixel.y), Vec3(2, 0, -1)), 1e-3);
}

}  // namespace
}  // namespace game
