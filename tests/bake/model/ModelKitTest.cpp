/*
 * Tests the model tools: the volumes of basic shapes, baked occlusion, the GLB writer and the
 * still renderer. The writer's output is read back with tinygltf, so it is judged by an
 * independent reader and not by the project's own. A square that slides along z on a single bone
 * serves the export, refusal and render tests, each of which builds its own copy.
 */
#include "bake/model/Gltf.h"
#include "bake/model/Occlusion.h"
#include "bake/model/Render.h"
#include "bake/model/Shapes.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>

namespace bake {
namespace {

/// Negative for a mesh that is inside out, and wrong for one with a gap.
float volume(const Mesh& mesh) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

template <class T>
T element(const tinygltf::Model& file, int accessor, int index) {
    // Expects tightly packed items that start at the view's own offset in the first buffer.
    // Copying the bytes avoids reading through a pointer that may not be aligned for T.
    const auto& view = file.bufferViews[file.accessors[accessor].bufferView];
    T item{};
    std::memcpy(&item, &file.buffers[0].data[view.byteOffset + index * sizeof(T)], sizeof(T));
    return item;
}

/// A square at z = 2 whose one bone carries it a unit further along +z.
Model slidingSquare() {
    Model model;
    Node& skin = model.add("mesh", plane({1, 1}).move({0, 0, 2}), material());
    skin.joints = {"bone"};
    skin.add("bone", {.position = {0, 0, 2}}).frames = {{{0, 0, 2}}, {{0, 0, 3}}};
    return model;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    // The L has an area of 3 and is extruded by 2. The square lathe is a pyramid on a 2 x 2 base,
    // 4 * 3 / 3 = 4. The tube of four sides has a cross-section of area 2 and is 2 long.
    const std::vector<vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::pair<Mesh, float> cases[]{
        {box({1, 2, 3}), 6},
        {box({1, 2, 3}, 0.02f), 6},
        {box({1, 1, 1}).move({2, 0, 0}).mirror(), 2},
        {squareLathe({{0, 0}, {1, 0}, {0, 3}}), 4},
        {ellipsoid({1, 1, 1}, 64), 4.19f},
        {tube({{0, 0, 0, 1}, {0, 0, 2, 1}}, 4), 4},
        {extrude(clockwiseL, 2), 6},
    };
    // Moved off the origin because a gap could go unnoticed there: triangles in a plane through
    // the origin add nothing to the sum.
    for (auto [mesh, expected] : cases)
        EXPECT_NEAR(volume(mesh.move({1, 2, 3})), expected, 0.03f);
}

TEST(Occlusion, DarkensOnlyWhatIsCovered) {
    Mesh floor = plane({4, 4});
    // The box hangs over one corner of the floor with its underside at 0.15 - 0.05 = 0.1. The
    // opposite corner must stay exactly 1.
    bakeOcclusion(floor, {.surroundings = box({1, 0.1f, 1}).move({-2, 0.15f, 2})});
    EXPECT_LT(floor.vertices[0].color.r, 0.6f);
    EXPECT_EQ(floor.vertices[2].color.r, 1);
}

TEST(Gltf, WritesTheGamesSpaceRightHanded) {
    const Bytes glb = toGlb(slidingSquare());
    tinygltf::Model file;
    std::string error;
    ASSERT_TRUE(
        tinygltf::TinyGLTF{}.LoadBinaryFromMemory(&file, &error, nullptr, glb.data(), glb.size()))
        << error;

    const auto& primitive = file.meshes.at(0).primitives.at(0);
    const auto corner = [&](int k) {
        return element<vec3>(file, primitive.attributes.at("POSITION"),
                             element<std::uint16_t>(file, primitive.indices, k));
    };
    // The square reaches from z = 1.5 to 2.5, and the file has z negated.
    EXPECT_EQ(corner(0), vec3(-0.5f, 0, -2.5f));
    // Negating one axis turns triangles over, so their winding must be reversed as well for the
    // square to still face up.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
    // The bone rests at z = 2, which is -2 in the file, so its inverse moves by +2.
    EXPECT_EQ(element<mat4>(file, file.skins.at(0).inverseBindMatrices, 0)[3], vec4(0, 0, 2, 1));
    ASSERT_EQ(file.animations.at(0).channels.size(), 1u) << "still channels are left out";
    EXPECT_EQ(element<vec3>(file, file.animations[0].samplers[0].output, 1), vec3(0, 0, -3));
}

TEST(Gltf, RefusesWhatTheGameCouldNotDraw) {
    // Each fault spoils one thing in a sound model: no material, an index past the last vertex, a
    // bone number past the only joint, and a position that is not a number.
    const std::function<void(Surface&)> faults[]{
        [](Surface& s) { s.material = nullptr; },
        [](Surface& s) { s.mesh.indices[0] = 99; },
        [](Surface& s) { s.mesh.bind(1); },
        [](Surface& s) { s.mesh.vertices[0].position.x = std::nanf(""); },
    };
    for (const auto& fault : faults) {
        Model model = slidingSquare();
        fault(model.find("mesh").surfaces[0]);
        EXPECT_THROW(toGlb(model), std::runtime_error);
    }
}

TEST(Render, DrawsASkinAtAFrameWithGlowsOnTop) {
    Model scene;
    scene.add("glow", plane({9, 9}).move({0, 0.1f, 3}).tint(vec3{0, 0, 0.4f}),
              overlayMaterial(Material::Blend::additive));
    scene.children.push_back(slidingSquare());
    Shot shot{.width = 9,
              .height = 9,
              .eye = {0, 10, -7},
              .target = {0, 0, 3},
              .ambient = {1, 0, 0},
              .background = {0, 0, 0, 1}};
    shot.zoom = 0.1f;

    // At frame 0 the square ends at z = 2.5, short of the target at z = 3, so the centre shows
    // only the glow: 0.4 * 255 = 102 on black.
    EXPECT_EQ(render(scene, shot).at(4, 4), Picture::Pixel(0, 0, 102, 255));
    shot.frame = 1;
    // One frame later the square is centred on z = 3. Its red adds to the glow, although the glow
    // was put into the scene first.
    EXPECT_EQ(render(scene, shot).at(4, 4), Picture::Pixel(255, 0, 102, 255));
}

}  // namespace
}  // namespace bake
