/*
 * Drags the torch button over a small level and checks what the aim shows and what letting go
 * does. Input goes in as pointer events on the runtime, and the results are read from the button
 * face, the marker mesh and the recorded notifications. The same test runs with the mouse and with
 * finger 7, and the rounds share one level and one button.
 */
#include "game/modules/game/ui/TorchButton.h"

#include "game/Globals.h"
#include "game/modules/game/BatchID.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "ostrel/OstrelUI.h"
#include "ostrel/element/Button.h"
#include "platform/scene/Scene.h"
#include "support/Level.h"

#include <gtest/gtest.h>

namespace game {

namespace {

using Phase = runtime::PointerEvent::Phase;

// Aimed with the mouse, and with a finger on a phone.
struct TorchButtonAimed : testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(By, TorchButtonAimed, testing::Values(runtime::PointerEvent::MOUSE, 7));

TEST_P(TorchButtonAimed, ThrowsOnlyWithinRangeAndSight) {
    const int finger = GetParam();
    auto options = runtime::Options::forTests();
    options.facts->isArm = finger != runtime::PointerEvent::MOUSE;
    support::Level level{". . b S . . . .", "b blocker activated", "", options};
    const auto torchButton = make<TorchButton>();
    ostrel::Button& face = *torchButton->component();
    ostrel::OstrelUI::root()->addChild(&face);
    const Point rest{face.x(), face.y()};
    const auto& batch = *MeshBatchManager::instance()->getBatch(BatchID::TORCH_MARKER);
    // The marker is taken as the newest child of the batch, so the button has to exist before this
    // line.
    const Ref<scene::Node> marker = batch.children().back();
    level.wait(1);

    // Counted from S at x = 3, tile 7 is four away and out of range, 2 holds the blocker and 1
    // lies behind it. Tile 5 is as far away as 1 but in plain sight.
    for (const auto& [x, allowed] : {std::pair{7, false}, {2, false}, {1, false}, {5, true}}) {
        SCOPED_TRACE(x);
        const Point target = Globals::scene3D()->camera().project(Vec3(x, 0, 0));
        level.runtime().pointer(Phase::Began, rest + 20.0, finger);
        level.step();
        level.runtime().pointer(Phase::Moved, target, finger);
        level.wait(0.3);
        // The press landed 20 units inside the face, and that offset is kept during the drag.
        EXPECT_NEAR(face.x(), target.x - 20, 0.01);
        EXPECT_EQ(face.alpha(), allowed ? 0.5 : 0.16);
        EXPECT_EQ(marker->visible(), allowed);
        if (allowed) EXPECT_EQ(marker->position(), Vec3(x, 0.02, 0));

        level.runtime().pointer(Phase::Ended, target, finger);
        EXPECT_EQ(level.notes().back().name, allowed ? "throwTorch" : "endTorch");
        level.wait(0.5);
        EXPECT_FALSE(level.player().currentTorch());
        EXPECT_EQ(Point(face.x(), face.y()), rest);
        EXPECT_EQ(face.alpha(), 1);
        EXPECT_FALSE(marker->visible());
    }
    // Three of the four rounds were refused, so one throw is recorded in all.
    EXPECT_EQ(level.bodies("throwTorch").size(), 1u);

    // Disposed while aiming, it does not leave the player holding the torch.
    level.runtime().pointer(Phase::Began, rest + 20.0, finger);
    EXPECT_TRUE(level.player().currentTorch());
    torchButton->dispose();
    EXPECT_FALSE(level.player().currentTorch());
    EXPECT_FALSE(face.stage());
}

}  // namespace

}  // namespace game
