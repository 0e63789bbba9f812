/*
 * Renders small scenes through SceneRig and checks the pixels and draw counts that come back. A
 * test fills the scene with cards, lights or meshes, calls shoot() or centre(), then reads colours
 * at world positions with colorAt() or counters from the GPU context. Changes show at the next
 * shoot, so an expectation about the picture must follow one. Smaller z is nearer the viewer.
 */
#include "platform/scene/Image.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshBatch.h"
#include "platform/scene/Particles.h"
#include "platform/scene/ScreenQuad.h"
#include "support/SceneRig.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

using gpu::Blend;

constexpr std::uint32_t BLACK = 0;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFF;

MATCHER_P(LooksLike, expected, fmt::format("looks like {:06X}", expected)) {
    *result_listener << fmt::format("which is {:06X}", arg);
    // The worst channel decides, on the 0 to 255 scale: 0x7D against 0x80 is 3 off and passes,
    // 0x7C is 4 off and fails.
    const Vec3 off = glm::abs(unpackColor(arg) - unpackColor(expected)) * 255.0;
    return std::max({off.r, off.g, off.b}) < 3.5;
}

struct Drawing : testing::Test, SceneRig {
    // Runs before SceneRig is torn down, so the runtime can still be asked. An error it caught
    // would otherwise leave the test green.
    ~Drawing() override { EXPECT_THAT(runtime.uncaughtErrors(), testing::IsEmpty()); }

    std::uint32_t centre() {
        shoot();
        return colorAt();
    }
    // Both counters start over with each frame: the merged mesh test reads 36 triangles after one
    // shoot and 12 after the next.
    static int draws() { return gpu::context().stats().draws; }
    static int triangles() { return gpu::context().stats().triangles; }

    static Node& place(Node& parent, Vec3 position) {
        // Only the parent keeps the new node alive, so the returned reference is good while the
        // node stays its child.
        parent.addChild(make<Node>());
        parent.children().back()->setPosition(position);
        return *parent.children().back();
    }
};

TEST_F(Drawing, LayersComeInOrderAndSolidThingsFirstWithinOne) {
    // Added before the wall but drawn after it, because additive things wait for the solid ones of
    // their layer.
    const auto glow = card(paint(BLUE, Blend::Additive), {0, 0, -1});
    const auto wall = card(paint(RED));
    card(paint(GREEN), {0, 0, 1});
    EXPECT_EQ(centre(), RED | BLUE);
    // The glow stays in layer 0 and is now drawn first. The wall paints over it although the glow
    // is nearer, so an additive surface leaves no depth behind.
    wall->setLayer(1);
    EXPECT_EQ(centre(), RED);
    glow->setLayer(2);
    EXPECT_EQ(centre(), RED | BLUE);
    glow->setZ(0.5);
    EXPECT_EQ(centre(), RED) << "a later layer is still hidden by what is nearer";
}

TEST_F(Drawing, OneMaterialMeetsTheFrameInEveryWay) {
    scene->clearColor = unpackColor(0x804020);
    const auto material = paint(0x40C0FF);
    // White leaves the colour as it is, so this filter's alpha acts as the material's opacity, 0.5
    // in the sums below.
    material->filters.push_back(swatch({255, 255, 255, 255}));
    material->filters.back()->alpha = 0.5;
    material->build();
    card(material);
    // For red, 0x40 meets a background of 0x80 at half opacity: Alpha gives 0x20 + 0x40 = 0x60,
    // Additive 0x20 + 0x80 = 0xA0, and Multiply 128 * 0.625 = 80 = 0x50, where 0.625 lies halfway
    // between 1 and 0x40. Opaque ignores the opacity.
    for (const auto& [blend, color] : std::map<Blend, std::uint32_t>{{Blend::Opaque, 0x40C0FF},
                                                                     {Blend::Alpha, 0x608090},
                                                                     {Blend::Additive, 0xA0A0A0},
                                                                     {Blend::Multiply, 0x503820},
                                                                     {Blend::Screen, 0x908890}}) {
        // Takes effect without another build(), unlike the filter changes in the next test, which
        // are each followed by one.
        material->blend = blend;
        EXPECT_THAT(centre(), LooksLike(color)) << static_cast<int>(blend);
    }
}

TEST_F(Drawing, ColoursAndTexturesBlendAlike) {
    const auto material = paint(0x804020);
    card(material);
    using enum FilterBlend;
    // In red, 0x40 goes over 0x80: Multiply gives 0x20, Modulate twice that, Add 0xC0. In green,
    // 0x40 - 0x80 falls below zero and Subtract stops at 0.
    const std::map<FilterBlend, std::uint32_t> expected{
        {Normal, 0x408080},   {Multiply, 0x202010},   {Modulate, 0x404020}, {Add, 0xC0C0A0},
        {Subtract, 0x400000}, {Difference, 0x404060}, {Screen, 0xA0A090}};
    const std::vector<Ref<Filter>> filters{make<ColorFilter>(0x408080),
                                           swatch({64, 128, 128, 255})};
    for (const Ref<Filter>& filter : filters) {
        // Keeps the base filter and replaces the one tried before it, so the texture is not laid
        // over the constant colour.
        material->filters = {material->filters[0], filter};
        for (const auto& [blend, color] : expected) {
            filter->blend = blend;
            material->build();
            EXPECT_THAT(centre(), LooksLike(color)) << static_cast<int>(blend);
        }
        filter->enabled = false;
        material->build();
        EXPECT_THAT(centre(), LooksLike(0x804020u));
    }
}

TEST_F(Drawing, FogTakesSolidThingsAndFadesGlows) {
    const auto material = paint(RED);
    card(material);
    // Half of the card's colour goes to the fog at its distance, so red and blue mix to 0x800080.
    scene->fog = Fog{.near = 5, .far = 15, .color = {0, 0, 1}};
    EXPECT_THAT(centre(), LooksLike(0x800080u));
    // An additive surface fades towards black, which adds nothing, and Multiply below fades
    // towards white, which changes nothing. Fading either towards the fog's blue would tint what
    // is behind.
    material->blend = Blend::Additive;
    EXPECT_THAT(centre(), LooksLike(0x800000u));
    scene->clearColor = Vec3{1};
    material->blend = Blend::Multiply;
    EXPECT_THAT(centre(), LooksLike(0xFF8080u));
    material->fog = false;
    EXPECT_THAT(centre(), LooksLike(RED));
}

TEST_F(Drawing, FakeFogTintsByHeightAfterTheLight) {
    const auto fog = make<FakeFogFilter>();
    fog->tint = {0, 1, 0};
    fog->top = 2;
    fog->bottom = -2;
    fog->blend = FilterBlend::Normal;
    // Under purely red light a green tint that was lit would turn black. Full green at the bottom
    // shows that it goes on after the light.
    scene->ambientColor = {1, 0, 0};
    card(make<Material>("mat", std::vector<Ref<Filter>>{fog}), {}, 8);
    shoot();
    EXPECT_THAT(colorAt({0, 3, 0}), LooksLike(RED));
    // The tint grows evenly from top to bottom: (2 + 0.05) / 4 = 0.5125, so green is 0.5125 * 255
    // = 131 = 0x83 and red keeps 124 = 0x7C.
    EXPECT_THAT(colorAt({0, -0.05, 0}), LooksLike(0x7C8300u));
    EXPECT_THAT(colorAt({0, -3, 0}), LooksLike(GREEN));
}

TEST_F(Drawing, LightFollowsTheTechnique) {
    // Every normal leans right over, towards +u.
    constexpr std::array<std::uint8_t, 4> lean{255, 128, 128, 255};
    const auto bumps = make<NormalMapFilter>(make<Image>(make<gpu::Texture>(1, 1, lean.data())));
    card(make<Material>("mat", std::vector<Ref<Filter>>{bumps}), {}, 0.5);
    const auto light = make<Light>();
    // At half the radius the Sampled red fits (1 - 50 / 100) squared by the attenuation, 0.25,
    // times the multiplier: 0.5 or 0x80. Blue is ambient only and stays the same in every mode.
    light->setPosition(50, 0, 0);
    light->radius = 100;
    light->color = {1, 0, 0};
    light->multiplier = 2;
    light->attenuation = 2;
    scene->addChild(light);
    scene->ambientColor = {0, 0, 0.5};

    for (const auto& [lighting, color] :
         std::map<Lighting, std::uint32_t>{{Lighting::NoLights, 0x000080},
                                           {Lighting::PerVertex, 0x400080},
                                           {Lighting::Sampled, 0x800080}}) {
        scene->lighting = lighting;
        EXPECT_THAT(centre(), LooksLike(color)) << static_cast<int>(lighting);
    }
    light->setVisible(false);
    EXPECT_THAT(centre(), LooksLike(0x000080u));
}

TEST_F(Drawing, ACopyOfASkinBendsWithItsOwnJoints) {
    // A bar from x = -1 to 1, whose right end belongs to the second joint.
    const auto original = make<Mesh>();
    const std::vector<Vertex> corners{{{-1, 1, 0}}, {{1, 1, 0}}, {{-1, -1, 0}}, {{1, -1, 0}}};
    // Used for corners 1 and 3, the two at x = 1. The default Influence leaves the others on joint
    // 0.
    const Influence tip{.joints = {1, 0, 0, 0}};
    original->addSurface({make<Geometry>(corners, std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3},
                                         std::vector<Influence>{{}, tip, {}, tip}),
                          paint(RED)});
    Node& root = place(*original, {});
    place(root, {1, 0, 0}).setName("tip");
    // The matrix takes vertices into the joint's own space. The tip rests at x = 1, so subtracting
    // 1 keeps the bar in shape until the joint moves.
    original->setJoints({{&root}, {&root.child("tip"), glm::translate(glm::mat4{1}, {-1, 0, 0})}});

    const Ref<Mesh> copy = original->cloneMesh();
    scene->addChild(original);
    scene->addChild(copy);
    copy->setY(3);
    // The copy now spans -1 to 4 at y = 3 while the original still ends at 1. Shared joints would
    // stretch both.
    copy->bone("tip")->setX(4);
    const auto torch = card(paint(GREEN), {-8, 0, 0}, 1);
    // Runs during the shoot, once the copy is posed and before the torch is drawn, which puts the
    // torch at (4 + 2, 3) in that same frame.
    copy->onPosed.add(
        [&] { torch->setPosition(copy->bone("tip")->worldPosition() + Vec3{2, 0, 0}); });
    shoot();
    EXPECT_EQ(colorAt({3.5, 3, 0}), RED);
    EXPECT_EQ(colorAt({4.5, 3, 0}), BLACK);
    EXPECT_EQ(colorAt({0.5, 0, 0}), RED);
    EXPECT_EQ(colorAt({1.5, 0, 0}), BLACK);
    EXPECT_EQ(colorAt({6, 3, 0}), GREEN) << "what is pinned to a bone does not lag a frame";

    EXPECT_TRUE(copy->inView());
    copy->setX(30);
    EXPECT_FALSE(copy->inView());
}

TEST_F(Drawing, ABatchDrawsItsVisibleInstancesAtOnce) {
    const auto bar = Mesh::box("bar", {3, 0.6, 0.001}, paint(RED));
    for (const bool rotation : {false, true}) {
        const auto batch = make<MeshBatch>(*bar, rotation);
        // Changes the batch's own copy of the material; the last line of the test checks that the
        // bar stays red.
        batch->material("mat").filter<ColorFilter>(0).color = GREEN;
        scene->removeChildren();
        scene->addChild(batch);
        shoot();
        EXPECT_EQ(draws(), 0);

        batch->setX(-5);
        Node& turned = place(*batch, {});
        turned.setRotation(0, 0, 90);
        // The parent's turn takes (0, -5) to (5, 0), and the batch's -5 brings it to the world
        // origin. This holds without rotation too, where only the bar's direction is ignored.
        // Scaled to a length of 6, it reaches 3 either way, past the probe at 2.5.
        place(turned, {0, -5, 0}).setScaleX(2);
        place(*batch, {0, 3, 0}).setVisible(false);
        place(*batch, {1000, 0, 0});
        // Not moved by the batch's -5, unlike the nodes: its bar spans x = 4.5 to 7.5 and covers
        // the probe at 7.
        batch->instances.push_back(make<Instance>(6, 3, 0));
        shoot();
        EXPECT_EQ(draws(), 1);
        // Counts the turned node, its child and the loose instance at 12 triangles a box. The
        // hidden node and the one at x = 1000 are left out.
        EXPECT_EQ(triangles(), 3 * 12);
        EXPECT_EQ(colorAt({-5, 1, 0}), rotation ? GREEN : BLACK);
        EXPECT_EQ(colorAt({-6, 0, 0}), rotation ? BLACK : GREEN);
        EXPECT_EQ(colorAt(rotation ? Vec3{0, 2.5, 0} : Vec3{2.5, 0, 0}), GREEN);
        EXPECT_EQ(colorAt({7, 3, 0}), GREEN);
    }
    EXPECT_EQ(bar->material("mat").filter<ColorFilter>(0).color, RED);
}

TEST_F(Drawing, AMergedMeshIsOneDrawAMaterialOfThePiecesInView) {
    const auto stone = paint(RED);
    const auto mirrored = card(stone, {4, 0, 0});
    mirrored->setScaleX(-1);
    Ref<Mesh> merged =
        Mesh::merge(std::vector<Ref<Node>>{card(stone), card(paint(BLUE), {-4, 0, 0})});
    // Merging again still joins by material: three stone boxes of 24 vertices share surface 0, and
    // blue keeps its own.
    merged = Mesh::merge(std::vector<Ref<Node>>{merged, mirrored, card(stone, {40, 0, 0})});
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(merged->surfaces()[0].vertexCount(), 3 * 24);

    scene->addChild(merged);
    shoot();
    EXPECT_EQ(draws(), 2);
    // The stone box at x = 40 is out of view and is skipped, although it shares a surface with two
    // visible ones.
    EXPECT_EQ(triangles(), 3 * 12);
    EXPECT_EQ(colorAt({-4, 0, 0}), BLUE);
    EXPECT_EQ(colorAt({4, 0, 0}), RED);
    camera->setX(40);
    shoot();
    EXPECT_EQ(triangles(), 12);
    EXPECT_EQ(colorAt({40, 0, 0}), RED);
}

TEST_F(Drawing, AParticleFliesChangesColourAndDies) {
    // Equal ends for life and size leave nothing to chance. After 1 second x = 4 and y = -4 / 2 =
    // -2, and at half its life the colour is halfway from red to blue.
    const auto spark = make<Particles>("spark",
                                       ParticleSettings{.count = 1,
                                                        .life = {2, 2},
                                                        .loop = false,
                                                        .velocity = {4, 0, 0},
                                                        .gravity = {0, -4, 0},
                                                        .size = {1, 1},
                                                        .colors = {{1, 0, 0, 1}, {0, 0, 1, 1}}},
                                       paint(WHITE, Blend::Additive));
    scene->addChild(spark);
    spark->stop();
    spark->setTime(1);
    shoot();
    EXPECT_THAT(colorAt({4, -2, 0}), LooksLike(0x800080u));
    EXPECT_EQ(colorAt({4.7, -2, 0}), BLACK);

    // A quarter turn takes (4, -2) to (2, 4). In world space the spark is back at (4, -2) though
    // the node stays turned.
    spark->setRotation(0, 0, 90);
    shoot();
    EXPECT_THAT(colorAt({2, 4, 0}), LooksLike(0x800080u));
    spark->setWorldSpace(true);
    shoot();
    EXPECT_THAT(colorAt({4, -2, 0}), LooksLike(0x800080u));
    spark->setTime(2.1);
    shoot();
    EXPECT_EQ(draws(), 0);
}

TEST_F(Drawing, AStillShowsWhatWasRenderedTheRightWayUp) {
    const auto still =
        make<gpu::Texture>(64, 64, nullptr, gpu::TextureOptions{.target = true, .depth = true});
    const auto quad = make<ScreenQuad>(
        "still", make<Material>("mat", std::vector<Ref<Filter>>{make<TextureFilter>(still)}));
    const auto mark = card(paint(RED), {-5, 3, 0});
    scene->clearColor = {0, 0, 1};
    // Membership alone does not draw a ScreenQuad. The draw() in onRender does, so the final count
    // is 2: the mark and the quad.
    scene->addChild(quad);
    // Keeps the mark at the upper left on blue. Mark and background change afterwards, so those
    // colours can only come from the texture; upside down, red would show at (-5, -3).
    scene->render(still);

    mark->setPosition(5, -3, 0);
    scene->clearColor = {};
    scene->onRender.add([&] { scene->draw(*quad); });
    shoot();
    EXPECT_EQ(draws(), 2);
    EXPECT_EQ(colorAt({-5, 3, 0}), RED);
    EXPECT_EQ(colorAt({5, -3, 0}), BLUE);
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawn) {
    const auto faded = paint(RED, Blend::Additive);
    faded->filters.push_back(swatch(glm::u8vec4{255}));
    faded->build();
    faded->filters.back()->alpha = 0;
    card(faded);
    card(paint(RED), {0, 20, 0});
    Node& hidden = place(*scene, {});
    hidden.addChild(card(paint(RED)));
    hidden.setVisible(false);
    shoot();
    EXPECT_EQ(draws(), 0);
}

TEST_F(Drawing, NothingIsCompiledOrUploadedOnceAFigureHasJoinedTheScene) {
    const auto base = swatch({255, 0, 0, 255});
    const auto disguise = swatch({0, 255, 0, 255});
    const auto shield = make<ColorFilter>(BLUE);
    shield->blend = FilterBlend::Add;
    disguise->enabled = shield->enabled = false;
    const auto costume = make<Material>("mat", std::vector<Ref<Filter>>{base, disguise, shield});
    const auto figure = card(costume);
    // Though hidden, the figure must get its programs and textures in the first shoot, including
    // those of filters that are off. The counts taken then are the limit for what follows.
    figure->setVisible(false);
    shoot();
    const std::size_t objects = gpu::liveObjects();
    EXPECT_EQ(gpu::context().programCount(), 2u);

    figure->setVisible(true);
    // Starts beyond the card, so fog is on without changing the colour.
    scene->fog = Fog{.near = 20, .far = 30};
    base->enabled = costume->lights = false;
    disguise->enabled = shield->enabled = true;
    costume->blend = Blend::Additive;
    costume->build();
    // Two additive figures now overlap, but green and blue are already full and stop at 0xFF.
    scene->addChild(figure->clone());
    EXPECT_EQ(centre(), GREEN | BLUE);
    EXPECT_EQ(gpu::context().programCount(), 2u);
    EXPECT_LE(gpu::liveObjects(), objects);
}

TEST_F(Drawing, FreedMemoryComesBackWhenItIsNeeded) {
    card(paint(GREEN), {4, 0, 0});
    shoot();
    const std::size_t objects = gpu::liveObjects();
    const auto visitor = card(paint(RED));
    shoot();
    // Detaching frees nothing yet. freeMemory() drops what the scene no longer uses, and the next
    // shoot after the return uploads it again.
    visitor->detach();
    EXPECT_GT(gpu::liveObjects(), objects);
    scene->freeMemory();
    EXPECT_EQ(gpu::liveObjects(), objects);
    scene->addChild(visitor);
    EXPECT_EQ(centre(), RED);
}

}  // namespace
}  // namespace scene
