/*
 * Tests the sculpting code from single shapes up to a finished, painted and posed figure. Hulls
 * are compared with volumes known from geometry, poses by where a bone ends up in the world, and
 * the cast by looking up the paint under each vertex. The pose and cast tests share one small
 * skeleton, whose joint positions give the expected numbers.
 */
#include "bake/sculpt/Cast.h"
#include "bake/sculpt/Hull.h"

#include <gmock/gmock.h>

#include <numbers>

namespace bake::sculpt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Skeleton PUPPET{.hips{0, 0.5f, 0},
                          .chest{0, 0.6f, 0},
                          .neck{0, 1, 0},
                          .shoulder{0.2f, 0.8f, 0},
                          .wrist{0.6f, 0.8f, 0},
                          .hip{0.1f, 0.5f, 0},
                          .ankle{0.1f, 0.1f, 0}};

Stance standing() {
    Stance stance;
    stance.setHands({0.35f, 0.55f, 0});
    return stance;
}

// Rigs the skeleton with this single stance and walks its nodes at frame 0, taking the translation
// column of the bone's world matrix. The result starts as NaN, so an unknown bone name fails each
// distance check instead of passing as the origin.
vec3 placeOf(const std::string& bone, const Stance& stance) {
    Node skin;
    PUPPET.rig(skin, {stance});
    vec3 place{NAN};
    const auto look = [&](const Node& node, const mat4& world) {
        if (node.name == bone) place = world[3];
    };
    skin.visit(look, 0);
    return place;
}

/// Right only for a closed surface that faces outwards.
float volumeOf(const Hull& hull) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. What lies
    // outside the surface is added by one side and taken away by another.
    float volume = 0;
    for (std::size_t i = 0; i < hull.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return hull.points[hull.indices[i + n]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Sculpt, HullsHoldTheVolumeOfTheirShapes) {
    constexpr float PI = std::numbers::pi_v<float>;
    const Shape cube = block({1, 2, 3}, vec3{0.5f}, 0);
    // The ball sits in the middle of the cube's face at z = 3.5, so only half of it is cut away.
    // The mirrored cube has volume 2, and the cut at y = 2 halves it to 1. The slab is 0.5 thick
    // over a triangle of area 0.5, doubled by the scaling.
    const std::vector<std::pair<Shape, float>> cases{
        {egg({1, 0, 2}, {0.5f, 0.3f, 0.4f}).turned({30, 40, 50}), 4 * PI * 0.06f / 3},
        {ring({0, 1, 0}, 0.5f, 0.2f), 2 * PI * PI * 0.5f * 0.04f},
        {cube.without(ball({1, 2, 3.5f}, 0.4f)), 1 - 2 * PI * 0.064f / 3},
        {cube.mirrored().cut({0, 2, 0}, {0, 1, 0}), 1},
        {slab({{0, 0}, {1, 0}, {0, 1}}, 0.25f, 0).scaled({2, 1, 1}), 0.5f}};
    for (const auto& [shape, volume] : cases) {
        const Hull fine = Hull::of(shape, 0.02f);
        const Hull coarse = fine.simplified(0.002f);
        EXPECT_NEAR(volumeOf(coarse), volume, 0.03f * volume);
        EXPECT_LT(coarse.triangleCount(), fine.triangleCount() / 2);
    }
}

TEST(Sculpt, HandsReachTheirPlacesNearAndFar) {
    // The second target is about 0.79 from the shoulder, though shoulder to wrist is only 0.4, so
    // the hand must arrive even beyond a straight arm.
    for (const vec3 target : {vec3{0.3f, 0.7f, 0.1f}, vec3{0.4f, 1.5f, 0.3f}}) {
        Stance stance;
        stance.setHands(target);
        EXPECT_LT(glm::distance(placeOf("Bone_hand_r", stance), target), 1e-3f);
        EXPECT_LT(glm::distance(placeOf("Bone_hand_l", stance), onSide(LEFT, target)), 1e-3f);
    }
}

TEST(Sculpt, APlantedFootStandsStillWhileTheBodyTravelsAndSways) {
    const Gait gait{.distance = 1.6f, .contact = 0.3f, .lift = 0.2f};
    const auto footInWorld = [&](float phase) {
        Stance stance = standing();
        stance.shift.y = 0.05f * wave(phase, 2);
        stance.hips = {8, 15 * wave(phase), 5};
        stride(stance, gait, phase);
        // The stance is relative to the travelling body, so the way covered by this phase is added
        // back to get a place on the ground.
        return placeOf("Bone_foot_r", stance) + vec3{0, 0, gait.distance * phase};
    };
    // With a contact of 0.3 centred on phase 0, the foot is down from -0.15 to 0.15. At 0.5 it is
    // in mid-swing, near 0.1 + 0.2 = 0.3 high.
    for (const float phase : {-0.14f, -0.05f, 0.0f, 0.14f})
        EXPECT_LT(glm::distance(footInWorld(phase), PUPPET.ankle), 1e-3f) << phase;
    EXPECT_GT(footInWorld(0.5f).y, 0.25f);
}

TEST(Sculpt, ALoopThatWouldJumpStopsTheBake) {
    const Motion nod = [](float time) { return Stance{.head{30 * time, 0, 0}}; };
    EXPECT_THAT([&] { perform({{"nod", 0, 10, nod}}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nod")));

    const std::vector<Stance> frames = perform({{"nod", 2, 12, nod, false}});
    ASSERT_EQ(frames.size(), 13);
    // The motion runs from frame 2 to 12, so frame 7 is at time (7 - 2) / 10 = 0.5 and the head at
    // 15 degrees.
    EXPECT_FLOAT_EQ(frames[7].head.x, 15);
}

TEST(Sculpt, ACastKeepsItsBudgetAndEachPieceItsPaintAndBone) {
    Figure figure{PUPPET};
    figure.add({ball({0, 1.3f, 0}, 0.25f), {0xff0000, Finish::glow}, {HEAD}});
    figure.addPair({rod(PUPPET.hip, PUPPET.ankle, 0.07f), {0x0000ff, Finish::glow}, {THIGH, SHIN}});
    Stance bowing = standing();
    bowing.head.x = 90;
    const Surface surface = Cast{figure, {300, 128}}.still(bowing).surfaces.at(0);

    EXPECT_THAT(surface.mesh.triangleCount(), testing::AllOf(testing::Gt(150), testing::Le(300)));
    const Picture& paint = surface.material->filters.at(0).image->picture;
    for (const Vertex& vertex : surface.mesh.vertices) {
        // The head's centre is 0.3 above the neck, and bowing by 90 degrees swings it to (0, 1,
        // 0.3). The radius of 0.25 gets a little slack.
        const bool isHead = glm::distance(vertex.position, {0, 1, 0.3f}) < 0.26f;
        const glm::ivec2 pixel{vertex.uv * 128.0f};
        ASSERT_EQ(paint.at(pixel.x, pixel.y),
                  isHead ? Picture::Pixel(255, 0, 0, 255) : Picture::Pixel(0, 0, 255, 255));
    }

    // The larger ball swallows the smaller, which leaves nothing to cast. It is piece 4 because
    // the pair counts as two.
    figure.add({ball({}, 0.1f).without(ball({}, 0.2f)), 0xffffff});
    EXPECT_THAT([&] { Cast(figure, {300, 128}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("piece 4")));
}

}  // namespace
}  // namespace bake::sculpt
