/*
 * Tests effects that several screens use: fog, interface shake, bats and sparkles. The fixture
 * boots the whole game but clears away its modules and display as soon as the first module is
 * requested, leaving a white 3D background. Fog is judged by captured pixels, the other effects by
 * the properties of their nodes as time advances.
 */
#include "framework/mvc/core/Core.h"
#include "game/Globals.h"
#include "game/Main.h"
#include "game/modules/ModuleManager.h"
#include "game/view/canvas/component/Bat.h"
#include "game/view/canvas/component/BatsManager.h"
#include "game/view/canvas/component/Flare.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/element/Element.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

/// The booted game, with an empty white world in place of the start screen.
struct SharedEffects : testing::Test {
    // This is SetUp() and not a constructor because ASSERT_TRUE returns from the function it is
    // in, which a constructor does not allow. A failed boot then skips the test body.
    void SetUp() override {
        framework::Core::getInstance()->onNotification.add(
            [this](std::string_view name, std::string_view) {
                if (name != Notification::ACTIVATE_MODULE.text) return;
                // Disposing the modules at the first request keeps the start screen from
                // appearing.
                ModuleManager::instance()->dispose();
                booted = true;
            });
        display::classicStage().addChild(make<Main>());
        // Waiting also ends after ten seconds or when the game exits, so a failed boot cannot hang
        // the run.
        while (!booted && runtime::now() < 10000 && !runtime.exitCode())
            runtime.step();
        ASSERT_TRUE(booted);
        display::classicStage().removeChildren();
        Globals::scene3D()->clearColor = Vec3(1);
    }

    std::uint32_t colorAt(int x, int y) {
        const std::vector<std::uint8_t> pixels = runtime.capture();
        const std::size_t at = (y * 1280 + x) * std::size_t{4};
        return packColor(pixels[at], pixels[at + 1], pixels[at + 2]);
    }

    runtime::Runtime runtime{runtime::Options::forTests()};
    bool booted = false;
};

TEST_F(SharedEffects, TheVignetteTintsTheRimAndScalingPushesItOut) {
    FogOverlay& fog = *FogOverlay::instance();
    Globals::scene3D()->addChild(fog.vignetteQuad());
    fog.setColor(255, 0, 0, 1, 0.5);
    // Lets the half second given to setColor() pass before the picture is read.
    runtime.advance(0.6);
    EXPECT_EQ(colorAt(640, 360), 0xFFFFFF);
    const std::uint32_t rim = colorAt(640, 5);
    // Red over white leaves the red byte full and lowers the others, so a low blue byte means a
    // strong tint.
    EXPECT_EQ(rim >> 16, 0xFF);
    EXPECT_LT(rim & 0xFF, 0xA0);

    fog.vignetteQuad()->setScale(0.5);
    // Scaling below 1 changes nothing at the rim. With red at full, the larger number at 1.5 means
    // more green, and so a weaker tint.
    EXPECT_EQ(colorAt(640, 5), rim);
    fog.vignetteQuad()->setScale(1.5);
    EXPECT_GT(colorAt(640, 5), rim);
    fog.removeAllLights();
    EXPECT_EQ(colorAt(640, 5), 0xFFFFFF);
}

TEST_F(SharedEffects, ALightCutsAHoleIntoTheDynamicFog) {
    // Set before the fog is created, so that it can take effect in its constructor.
    Globals::features().hasDynamicFogOverlay = true;
    Globals::scene3D()->camera().setPosition(0, 0, -20);
    Globals::scene3D()->camera().lookAt(Vec3(0));
    const auto fog = make<FogOverlay>();
    Globals::scene2D()->fogLayer()->addChild(fog);
    fog->setColor(0, 0, 255, 1);
    const auto player = make<scene::Node>();
    const auto light = fog->addLight(make<FogLight>());
    light->reference = player;

    // Red is the highest byte, so comparing whole colours mostly compares red. The white world
    // seen through the hole has plenty of it, the blue fog almost none.
    EXPECT_GT(colorAt(640, 360), 0xF00000);
    EXPECT_LT(colorAt(200, 360), 0x020000);
    fog->removeLight(light);
    EXPECT_LT(colorAt(640, 360), 0x020000);
}

TEST_F(SharedEffects, TheInterfaceShakesAndComesBackToRest) {
    Scene2D& scene = *Globals::scene2D();
    int ends = 0;
    scene.onShakeEnd.add([&] { ++ends; });
    scene.shakeUI();
    runtime.advance(0.1);
    EXPECT_NE(scene.uiLayer()->x(), 0);
    // A second shake during the first must not add a second end notification, nor move the resting
    // position.
    scene.shakeUI();
    runtime.advance(1);
    EXPECT_EQ(scene.uiLayer()->x(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(SharedEffects, ABatCirclesFacingForwardsAndFlapsNowAndThen) {
    const auto bats = make<BatsManager>();
    bats->addBat(0, 0, 4, 4);
    const Ref bat = &bats->child<Bat>("bat");
    std::set<double> sizes;
    for (int frame = 0; frame < 400; ++frame) {
        const Vec3 before = bat->position();
        runtime.step();
        // The third column of the transform is the bat's own z axis in world space. A positive
        // product with the movement of this frame means that it flies forwards.
        const glm::vec3 facing = bat->worldTransform()[2];
        ASSERT_GT(glm::dot(Vec3(facing), bat->position() - before), 0);
        sizes.insert(bat->scaleX());
    }
    // Flapping switches between two widths, and both must turn up within the 400 frames.
    EXPECT_EQ(sizes.size(), 2);

    bats->dispose();
    EXPECT_FALSE(tween::isTweening(bat));
}

TEST_F(SharedEffects, ASparkleFlashesOnItsButtonUntilThatIsDisposed) {
    const auto button = make<display::Sprite>();
    button->addChild(make<display::Quad>(300, 200));
    // Held weakly, so the sparkle lives on only if its button keeps it.
    const Weak<Flare> flare = make<Flare>(*button, 1, 1);
    runtime.advance(0.9);
    EXPECT_EQ(flare->alpha(), 0);
    // Time now stands at 1.35 s, close to a peak. Steps of one second match the period, so each
    // later check meets a peak too.
    runtime.advance(0.45);
    for (int flash = 0; flash < 20; ++flash) {
        EXPECT_GT(flare->alpha(), 0.85);
        EXPECT_TRUE((Rect{0, 0, 300, 200}.contains({flare->x(), flare->y()})));
        runtime.advance(1);
    }
    button->dispose();
    // One step is allowed after the disposal before the sparkle has to be gone.
    runtime.step();
    EXPECT_FALSE(flare);
}

}  // namespace
}  // namespace game
