#include "game/modules/game/component/BoneController.h"
#include "support/CreatureLevel.h"

#include <glm/geometric.hpp>

namespace {

using game::Notification;
using support::CreatureLevel;

TEST(Torch, FollowsTheHandUntilItIsPutAway) {
    CreatureLevel level{". . . . S"};
    level.send(Notification::INIT_TORCH, framework::NoBody{}, nullptr, false);
    level.wait(0.5);
    const Weak<game::Torch> torch = level.player().currentTorch();
    const Vec3 hand = level.player().component()->child("Bone_torch").worldPosition();
    EXPECT_LT(glm::distance(torch->component()->worldPosition(), hand), 0.01);
    level.send(Notification::END_TORCH);
    level.wait(1);
    EXPECT_FALSE(torch);
    EXPECT_TRUE(level.shownIn("torch").empty());
}

TEST(Torch, ComesToRestWhereverItsTileSendsIt) {
    const struct {
        const char* legend;
        std::optional<int> restsAt;
    } cases[]{
        {"x floor; y floor", 2},
        {"x teleporter -> y; y floor", 4},
        {"x jumppad startDir=right; y floor", 4},
        {"x jumppad startDir=right; y wall", std::nullopt},
        {"x jumppad startDir=up; y floor", std::nullopt},
        {"x trapdoor activated; y floor", std::nullopt},
    };
    for (const auto& [legend, restsAt] : cases) {
        SCOPED_TRACE(legend);
        CreatureLevel level{"S . x . y", legend};
        const Ref<game::Torch> torch = level.throwTorch({2, 0});
        level.wait(1.5);
        for (int x = 0; x <= 4; ++x)
            EXPECT_EQ(level.tile(x, 0).torches.length(), x == restsAt);
        EXPECT_EQ(torch->component()->visible(), restsAt.has_value());
        if (restsAt) EXPECT_NEAR(torch->component()->x(), *restsAt, 0.151);
    }
}

TEST(Torch, BurnsForItsDurationOnATeleporterWithoutALink) {
    CreatureLevel level{"S . x y", "x teleporter -> y; y floor"};
    level.tile(2, 0).links.clear();
    const Weak<game::Torch> torch = level.throwTorch({2, 0});
    level.wait(10.1);
    EXPECT_EQ(level.tile(2, 0).torches.length(), 1);
    level.wait(0.4);
    EXPECT_TRUE(level.tile(2, 0).torches.empty());
    level.wait(3.1);
    EXPECT_FALSE(torch);
}

TEST(Torch, IsUsedUpInFlightEvenByAnubisAndNeverLands) {
    CreatureLevel level{"S a .", "a floor + anubis sight=0"};
    const Ref<game::Torch> torch = level.throwTorch({2, 0});
    level.wait(0.6);
    EXPECT_FALSE(torch->component()->visible());
    EXPECT_TRUE(level.tile(2, 0).torches.empty());
    EXPECT_FALSE(level.creature()->isDead());
}

TEST(BoneController, RefusesAMeshWithoutThatBone) {
    const auto mesh = make<scene::Mesh>("crate");
    EXPECT_THAT([&] { make<game::BoneController>(*mesh, "Bone_torch"); },
                testing::ThrowsMessage<std::runtime_error>("crate isn't a skinned mesh!"));
}

}  // namespace
