/*
 * Renders three posed groups to pictures with a clear background. Each stage function builds a
 * scene out of figures that enter puts down with their shadows, and hangs props on the node that
 * enter returns. still wraps such a function in a bake step, which adds the common light, renders
 * from a fixed eye and stores the PNG among the job's parts. Nothing moves: a pose is an animation
 * one frame long.
 */
#include "bake/model/Paint.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/characters/Anubis.h"
#include "content/models/characters/Eva.h"
#include "content/models/characters/Explorer.h"
#include "content/models/characters/Mummies.h"
#include "content/models/props/Pickups.h"
#include "content/scenes/Stage.h"

/// The scenes on the loading curtain. They are drawn on a clear ground; the preloader atlas stands
/// them before its walls.
namespace content::scenes {
namespace {

using namespace characters;

// For the explorer, the main figure of each picture; the others get the smaller budget.
constexpr Budget PORTRAIT{16000, 900};
constexpr Budget SUPPORTING{10000, 700};

/// Stands a figure on the stage. Its chin comes down, as this camera does not look from above.
Node& enter(Model& scene, const Figure& figure, Budget budget, Stance stance, Transform place) {
    // Added to each pose, so the head angles in the stages are 15 short of the result: his -8 over
    // the map ends as 7. The stance is a copy, and the lambda captures it after this change.
    stance.head.x += 15;
    // Stands beside the figure under the same transform, so it is scaled with it.
    scene.add(shadow(0.6f, 0.6f), place);
    return scene.add(Cast{figure, budget}.animated({{"pose", 0, 0, [=](float) { return stance; }}}),
                     place);
}

Node prop(const Job& job, Mesh (*build)(FaceAtlas&)) {
    FaceAtlas atlas{job, FACES, 2, 192};
    // The mesh has to be built before the texture is asked for, as building it is what fills the
    // atlas.
    const Mesh mesh = build(atlas);
    return {
        .name = "prop",
        .surfaces = {{mesh, bake::material({.filters = {bake::textureFilter(atlas.texture(0))}})}}};
}

/// A sheet of papyrus with a dotted trail to a cross, which shows through on both sides.
Node treasureMap() {
    const auto ink = [](vec2 uv) {
        // Taking absolute offsets folds the four quarters into one, so a single diagonal test
        // draws both strokes. The 1.5 makes up for the sheet of 384 by 256, so they cross at right
        // angles. At {0.82, 0.48} both parts are 0.06, which lies on a stroke.
        const vec2 cross = glm::abs(uv - vec2{0.78f, 0.42f}) * vec2{1.5f, 1};
        const bool isCross = std::abs(cross.x - cross.y) < 0.035f && cross.x + cross.y < 0.24f;
        // A thin band around a wavy line. The faster wave cuts it into dashes, and it stops at
        // 0.7, short of the cross at 0.78.
        const bool isTrail = uv.x > 0.12f && uv.x < 0.7f && wave(uv.x, 14) > -0.2f &&
                             std::abs(uv.y - 0.58f - 0.16f * wave(uv.x, 2.4f)) < 0.025f;
        // A triangle with its tip at {0.3, 0.14} and its base at 0.38, where it is about 0.11 wide
        // to either side.
        const bool isPyramid = uv.y < 0.38f && uv.y - 0.14f > 2.2f * std::abs(uv.x - 0.3f);
        // The larger of the two offsets gives a rectangular border, which darkens from 0.36
        // outwards to the edge at 0.5.
        const float edge =
            glm::smoothstep(0.36f, 0.5f, std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f)));
        const vec4 paper = glm::mix(rgba(0xfff0c0), rgba(0xd8a058), edge);
        // The first match wins, so the cross lies over the trail and the trail over the pyramid.
        return isCross     ? rgba(0xe02818)
               : isTrail   ? rgba(0x70401c)
               : isPyramid ? rgba(0xd89030)
                           : paper;
    };
    Mesh sheet;
    // Four strips. A quarter of the width is half of one wave, so neighbouring edges bend opposite
    // ways and the sheet looks folded. Steps of 0.25 are exact in floats, so the loop ends after
    // four.
    for (float left = 0; left < 1; left += 0.25f) {
        const auto corner = [](float u, float v) {
            return bake::Vertex{
                .position{0.76f * (0.5f - u), 0.48f * (0.5f - v), 0.025f * wave(u, 2, 0.25f)},
                .uv{u, v}};
        };
        sheet.addFace(
            {corner(left, 0), corner(left + 0.25f, 0), corner(left + 0.25f, 1), corner(left, 1)});
    }
    return {.name = "map",
            .surfaces = {{sheet, bake::material({.filters = {bake::textureFilter(
                                                     bake::texture(bake::paint(384, 256, ink)))},
                                                 .doubleSided = true})}}};
}

/// He studies his map, and so does Eva.
Model planning(const Job&) {
    Model scene;
    Stance reading = explorer::standing();
    reading.setHands({0.33f, 0.72f, 0.27f});
    reading.head = {-8, -6, 6};
    reading.gaze = {-0.008f, -0.022f};
    reading.brows = 0.018f;
    // The map hangs on the figure, between hands at a depth of 0.27 and a little beyond them, and
    // takes over its turn and scale.
    enter(scene, explorer::figure(), PORTRAIT, reading, placed({-0.1f, 0, -0.6f}, 188, 1.12f))
        .add(treasureMap(), {{0, 0.68f, 0.4f}, bake::euler({-6, 0, 4})});

    Stance spying = eva::idle(0);
    spying.hips.z = -8;
    spying.chest = {0, 0, -11};
    spying.head = {-12, 14, -6};
    spying.gaze = {0.022f, -0.008f};
    // Set one by one instead of with setHands, as the two do different things.
    spying.hands = {vec3{0.2f, 0.98f, 0.24f}, vec3{-0.21f, 0.74f, 0.04f}};
    spying.wrists[RIGHT].z = 60;
    spying.feet[LEFT] = {-0.22f, 0.14f, -0.05f};
    spying.tail.y = 60;
    enter(scene, eva::figure(), SUPPORTING, spying, placed({1.2f, 0, 0.2f}, 188, 1.12f));

    Stance curious = decoy::idle(0.05f);
    curious.head = {-28, -16, -10};
    enter(scene, decoy::figure(), SUPPORTING, curious, placed({-1.15f, 0, -0.5f}, 160, 1));

    return scene;
}

/// His torch lights the way ahead, and nothing of what is behind him.
Model sneaking(const Job& job) {
    Model scene;
    Stance tiptoe = explorer::idleTorch(0);
    // The hand with the negative x is the left one, held out in front with the torch; the other
    // trails behind him.
    tiptoe.hands = {vec3{0.36f, 0.68f, -0.1f}, vec3{-0.4f, 0.9f, 0.3f}};
    tiptoe.grips[LEFT] = {14, 0, 8};
    tiptoe.feet = {vec3{0, 0.17f, 0.26f}, vec3{0, 0, -0.1f}};
    tiptoe.ankles[RIGHT].x = -20;
    tiptoe.shift.y = -0.05f;
    tiptoe.head = {-18, 34, 0};
    tiptoe.gaze.x = 0.026f;
    tiptoe.blink = -0.15f;
    tiptoe.brows = 0.025f;
    tiptoe.gape = -0.4f;
    Node& hero =
        enter(scene, explorer::figure(), PORTRAIT, tiptoe, placed({0.7f, 0, -0.6f}, 138, 1.1f));
    // Hung from the grip, so the torch follows the hand. The flames are turned by -138 against the
    // figure's 138, so their glow faces the camera again; change both together.
    hero.find("Bone_grip_l")
        .add(prop(job, torch), {})
        .add(flames(0.16f, 0.3f), placed({0, 0.48f, 0}, -138));

    Stance looming = thin_mummy::idle(0);
    looming.hands = {vec3{0.58f, 1.46f, 0.1f}, vec3{-0.3f, 1.62f, 0.4f}};
    looming.wrists.fill({0, 0, -55});
    looming.head = {-24, 22, -8};
    looming.gaze = {-0.025f, -0.012f};
    looming.gape = 0.9f;
    looming.feet[LEFT] = {0, 0.26f, 0.26f};
    enter(scene, thin_mummy::figure(), SUPPORTING, looming, placed({-0.35f, 0, 0.2f}, 140, 1.2f));
    // Takes a moment from the middle of the run, so the second mummy is caught in mid-stride.
    enter(scene, fat_mummy::figure(), SUPPORTING, fat_mummy::run(0.3f),
          placed({-1.3f, 0, 0}, 155, 1.05f));
    return scene;
}

/// He has the ruby, and the whole tomb is after him.
Model fleeing(const Job& job) {
    Model scene;
    Stance dash = explorer::run(0.27f);

    dash.hands[LEFT] = {-0.38f, 0.76f, 0.36f};
    dash.head = {-24, 30, 0};
    dash.gaze.x = 0.012f;
    dash.gape = 0.9f;
    dash.brows = 0.02f;
    dash.hatLift = 0.07f;
    dash.tail = {15, 20, 0};
    Node& hero =
        enter(scene, explorer::figure(), PORTRAIT, dash, placed({1.05f, 0, -0.8f}, 128, 1.08f));
    // The yaw of -128 cancels the figure's 128. That also makes the halo's offset along -z point
    // to the camera, so the glow lies before the gem.
    Node& gem =
        hero.find("Bone_grip_l").add(prop(job, ruby), placed({0, 0.2f, 0.08f}, -128, 0.52f));
    // A child of the gem, so it shrinks with it: 0.9 times 0.52 is a radius of about 0.47 before
    // the figure's own scale.
    gem.add(halo(0.9f, rgba(0xff3050, 0.5f)), placed({0, 0, -0.4f}));

    // The runners are caught at different points of their runs, 0.27, 0.78 and 0.25, and the thin
    // mummy is out of step with the two others.
    Stance chase = thin_mummy::run(0.78f);
    chase.head.y = 24;
    enter(scene, thin_mummy::figure(), SUPPORTING, chase, placed({-0.35f, 0, -0.2f}, 125, 1.08f));
    enter(scene, fat_mummy::figure(), SUPPORTING, fat_mummy::run(0.25f),
          placed({-1.4f, 0, 0.3f}, 148, 0.92f));
    enter(scene, anubis::figure(), SUPPORTING, anubis::idle(0),
          placed({-1.2f, 0, 1.8f}, 165, 1.22f));
    return scene;
}

// The name serves for the step, the part and the sheet, so two stills must not share one.
bake::Step still(const std::string& name, Model (*stage)(const Job&)) {
    // Captures by value, because the step is run after this function has returned and its
    // parameters are gone.
    const auto run = [=](Job& job) {
        Model scene = stage(job);
        // Added here and not by the stages, so the three pictures are lit alike.
        scene.add("Light", placed({3, 5, -7})).light = {
            .color{0.8f, 0.72f, 0.58f}, .radius = 60, .multiplier = 1};
        // The view is given by eye and target, as these scenes hold no camera. The background has
        // an alpha of 0, so what lies behind shows through around the figures.
        const Picture picture = bake::render(scene, {.width = 1600,
                                                     .height = 1100,
                                                     .samples = 2,
                                                     .eye{0, 2.1f, -12},
                                                     .target{0, 1.08f, 0},
                                                     .zoom = 0.2f,
                                                     .frame = 0,
                                                     .ambient{0.44f, 0.42f, 0.52f},
                                                     .background = vec4{0}});
        job.parts["stills/" + name + ".png"] = picture.png();
        if (job.wantsSheets) job.sheets[name + ".png"] = picture.png();
    };
    return {.name = "stills/" + name, .sources = sceneSources(), .run = run};
}

const bake::Recipe toTheMap{still("still0", planning)};
const bake::Recipe intoALevel{still("still1", sneaking)};
const bake::Recipe startingUp{still("still2", fleeing)};

}  // namespace
}  // namespace content::scenes
