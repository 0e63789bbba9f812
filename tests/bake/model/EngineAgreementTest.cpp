/*
 * Draws one animated model twice, with the baker's renderer and with the game's scene code, and
 * compares the two pictures pixel by pixel. For the game the model is written as GLB, zipped and
 * read back as a bundle, so export and loading are tested along with the drawing. Camera, light,
 * fog and background have to match on both sides, and both must show the same frame.
 */
#include "bake/Zip.h"
#include "bake/model/Gltf.h"
#include "bake/model/Paint.h"
#include "bake/model/Render.h"
#include "bake/model/Shapes.h"
#include "platform/scene/Bundle.h"
#include "support/SceneRig.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

/// A lopsided, painted, skinned column under a lamp, which bows over ten frames.
Model bowingColumn() {
    const auto stone = material({.filters = {textureFilter(texture(
                                     paint(32, 32, [](vec2 uv) { return vec4{uv, 0.5f, 1}; })))}});
    Mesh shape = box({2, 2, 2}).move({0, 1, 0}).bind(0);
    // The numbers given to bind are places in the mesh's list of joints: 0 is "foot" and 1 is
    // "head".
    shape += box({3, 2, 1}).move({0.5f, 3, 0.5f}).tint(rgb(0xffcc88)).bind(1);

    Model model;
    Node& mesh = model.add("mesh", shape, stone);
    mesh.transform = {.position = {-1, -2, 1}, .rotation = euler({10, 30, 5})};
    mesh.joints = {"foot", "head"};
    Node& head = mesh.add("foot").add("head", {.position = {0, 2, 0.3f}});
    // The rotation grows evenly and reaches (-40, 30, 50) degrees at frame 10, the one that is
    // compared.
    for (int frame = 0; frame <= 10; ++frame)
        head.frames.push_back({{0, 2, 0.3f}, euler(vec3{-4, 3, 5} * static_cast<float>(frame))});
    model.add("lamp", {.position = {15, 10, -15}}).light = Light{.radius = 60};
    model.add("eye", {.position = {0, 4, -10}, .rotation = euler({20, 0, 0})}).camera =
        Camera{.zoom = 0.7f};
    return model;
}

// Artists judge their work by the baker's pictures, so the game must show the same.
TEST(EngineAgreement, TheGameDrawsWhatTheContactSheetShows) {
    const Model model = bowingColumn();
    const Shot shot{.width = 200,
                    .height = 100,
                    .samples = 1,
                    .camera = "eye",
                    .frame = 10,
                    .fog = Fog{{0, 0.3f, 0.3f}, 9, 20}};
    const Picture sheet = render(model, shot);

    SceneRig rig{shot.width, shot.height};
    const auto bundle = scene::readBundle(zip({{"source/column.zqmx", toGlb(model)}}), "test.qmx");
    rig.scene->addChild(&bundle->child("source/column.zqmx"));
    rig.scene->setCamera(&rig.scene->child<scene::Camera>("eye"));
    rig.scene->ambientColor = shot.ambient;
    rig.scene->clearColor = shot.background;
    rig.scene->fog = scene::Fog{shot.fog->near, shot.fog->far, shot.fog->color};
    rig.scene->play(scene::PlayMode::Once);
    // Ten steps bring the animation to frame 10, as in the shot.
    rig.steps(10);
    rig.shoot();

    int covered = 0;
    int different = 0;
    for (std::size_t i = 0; i < sheet.pixels.size(); ++i) {
        const vec3 drawn{rig.pixels[i * 4], rig.pixels[i * 4 + 1], rig.pixels[i * 4 + 2]};
        // The top left pixel stands for the background, and whatever differs from it counts as
        // covered.
        covered += sheet.pixels[i] != sheet.pixels[0];
        different += glm::distance(drawn, vec3{sheet.pixels[i]}) > 6;
    }
    // Keeps two empty pictures from passing as equal. With 1200 covered pixels, at most 39 may
    // differ.
    EXPECT_GT(covered, 1000);
    EXPECT_LT(different, covered / 30);
}

}  // namespace
}  // namespace bake
