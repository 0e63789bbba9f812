/*
 * Makes the glows, markers and shafts of light that are laid over a level. Most of the functions
 * compute a picture from a formula and put it on a simple mesh with an overlay material, which
 * single() wraps into a model. The formulas treat shapes as distances that are negative within, so
 * min joins two shapes and max keeps what they share, and inside() turns the result into opacity.
 * The table at the end binds the model functions to the names of their recipes.
 */
#include "bake/model/FaceAtlas.h"
#include "bake/model/ModelRecipe.h"
#include "bake/model/Noise.h"
#include "bake/model/Paint.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/effects/Sprites.h"

namespace content {

using namespace bake;
using sprite::inside;
using enum Material::Blend;

namespace {

Model single(const char* name, Mesh mesh, MaterialRef material) {
    Model model;
    model.add(name, std::move(mesh), std::move(material));
    return model;
}

// Signed distance to the border, negative within. With half 0.9 and radius 0.22 the centre gives
// -0.68 - 0.22 = -0.9, the point (0.9, 0) gives 0, and the corner (0.9, 0.9) about 0.09, as it is
// rounded off.
float roundedSquare(vec2 p, float half, float radius) {
    const vec2 beyond = glm::abs(p) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
           radius;
}

/// A shaft of light that fades as it rises.
Mesh shaft(float footRadius, float headRadius, float height, vec4 color) {
    return lathe({{footRadius, 0}, {headRadius, height}}, 16).tint(color);
}

TextureRef risingRays() {
    return texture(paint(128, 32, [](vec2 uv) {
        // The noise repeats after 22, the width it is sampled over, so the rays join up round the
        // shaft. Each has its own reach: with 0.5, a point at uv.y 0.75 keeps half its strength,
        // squared to 0.25. The smoothstep softens the foot, from nothing at 1 to full at 0.9.
        const float reach = 0.45f + 0.55f * valueNoise({uv.x * 22, 0, 0}, 22);
        const float left = std::max(1 - (1 - uv.y) / reach, 0.0f);
        return vec4{1, 1, 1, left * left * glm::smoothstep(1.0f, 0.9f, uv.y)};
    }));
}

// The game hangs the flat glows and markers well above the floor, where they would seem to belong
// to the tile behind; their meshes reach back down.

/// A sun with its rays: on a pressed plate and, three times as large, over an angry Anubis.
Model activePlate(Job&) {
    const TextureRef lit = sprite::shaped(160, [](vec2 p) {
        const float radius = glm::length(p);
        const float ring = inside(std::abs(radius - 0.5f) - 0.025f, 0.03f);
        // Twelve is whole, so the spokes meet where the angle jumps from pi to minus pi. Squaring
        // narrows them, and they stretch the rays from 0.72 out to 0.97, still short of the
        // picture's border.
        const float spoke = std::pow(0.5f + 0.5f * std::cos(12 * std::atan2(p.y, p.x)), 2.0f);
        const float reach = glm::mix(0.72f, 0.97f, spoke);
        const float rays = glm::mix(0.6f, 0.85f, glm::smoothstep(0.2f, 0.5f, radius)) *
                           (1 - glm::smoothstep(0.5f, reach, radius));
        return vec4{glm::mix(rgb(0xff9c00), rgb(0xfff4b0), ring), std::max(ring, rays)};
    });
    return single("active", disc(0.62f, 12).move({0, -0.135f, -0.11f}),
                  sprite::overlay(additive, lit));
}

Model dangerMarker(Job&) {
    const TextureRef sign = sprite::shaped(96, [](vec2 p) {
        const float edge = roundedSquare(p, 0.9f, 0.22f);
        // The rim covers edge values from -0.12 to 0 and so lies just within the border. The fill
        // varies between 0.22 and 0.64, and the max below takes the stronger of the two instead of
        // adding them.
        const float rim = inside(std::abs(edge + 0.06f) - 0.06f);
        const float hatch = inside(std::abs(glm::fract((p.x + p.y) * 1.25f) - 0.5f) - 0.22f, 0.05f);
        return rgba(0xc80418, std::max(rim * 0.95f, inside(edge) * (0.22f + 0.42f * hatch)));
    });
    return single("mesh", plane(vec2{0.84f}).move({0, -0.23f, 0}), sprite::overlay(alpha, sign));
}

TextureRef reticle(vec3 color) {
    return sprite::shaped(96, [=](vec2 p) {
        const float ring = std::abs(glm::length(p) - 0.66f) - 0.07f;
        const float ticks = std::max(std::min(std::abs(p.x), std::abs(p.y)) - 0.06f,
                                     std::abs(glm::length(p) - 0.64f) - 0.24f);
        const float distance = std::min({ring, ticks, glm::length(p) - 0.12f});
        // Opacity comes from a shape 0.05 larger than the coloured one, which leaves a dark border
        // around it at 0.3 of the colour.
        return vec4{glm::mix(color * 0.3f, color, inside(distance)), inside(distance - 0.05f)};
    });
}

Model torchMarker(Job&) {
    return single("mesh", disc(0.42f).move({0, -0.07f, 0}),
                  sprite::overlay(alpha, reticle(rgb(0x70fff0))));
}

Model blobShadow(Job&) {
    const TextureRef blob = sprite::shaped(
        32, [](vec2 p) { return rgba(0x1c0c1c, 0.5f * inside(glm::length(p) - 0.62f, 0.32f)); });
    return single("mesh", disc(0.52f, 10), sprite::overlay(alpha, blob));
}

/// The halo of any fire, turned to the camera and brought forward so that the floor cuts little.
Model fireGlow(Job&) {
    // Raised before it is rotated: the turn is about the origin and so swings the lifted disc
    // forward. In the other order it would stay straight above the fire.
    Mesh halo = disc(1.15f, 10).move({0, 0.7f, 0}).rotate({CAMERA_PITCH - 90, 0, 0});
    return single("mesh", halo.tint(rgba(0xff6a20, 0.42f)),
                  sprite::overlay(additive, sprite::glow()));
}

/// The level picks its colour and blend. It hangs at height 5, and comes down to just over all
/// heads.
Model areaLight(Job&) {
    MaterialRef pool = sprite::overlay(additive, sprite::glow());
    // White leaves the glow as it is, and the filter gives the level a colour to set. Hung at
    // height 5, the mesh lies at 5 - 2.8 = 2.2.
    pool->filters.push_back(colorFilter(vec3{1}));
    return single("mesh", disc(0.5f).move({0, -2.8f, 0}), pool);
}

/// A swarm of specks, each too small to be seen cutting stone or to cost pixels. The level picks
/// one of three pictures that lie side by side: a soft mote, a spark and a star.
Model spots(Job&) {
    const Picture kinds = paint(144, 48, [](vec2 uv) {
        // fract starts p afresh in each third: uv.x 0.5 gives fract(1.5) = 0.5 and so p.x 0, the
        // middle of the spark. There core and halo add up to 1.7, hence the min further down.
        const vec2 p = vec2{glm::fract(uv.x * 3), uv.y} * 2.0f - 1.0f;
        const float halo = std::pow(std::max(1 - glm::length(p) / 0.9f, 0.0f), 1.5f);
        const float mote = 0.55f * inside(glm::length(p) - 0.5f, 0.3f);
        const float spark = inside(glm::length(p) - 0.2f, 0.1f) + 0.7f * halo;
        const float star =
            inside(std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) - 0.85f, 0.12f) +
            0.5f * halo;
        return vec4{1, 1, 1,
                    std::min(uv.x < 1 / 3.0f   ? mote
                             : uv.x < 2 / 3.0f ? spark
                                               : star,
                             1.0f)};
    });
    Mesh swarm;
    // The fixed seed gives the same swarm on every bake. Another draw within the loop would change
    // all the specks after it.
    Dice dice{5};
    for (int i = 0; i < 7; ++i) {
        swarm += plane(vec2{dice.between(0.022f, 0.05f)})
                     .tint(vec4{1, 1, 1, dice.between(0.5f, 1)})
                     .move(dice.within({0.5f, 0.1f, 0.5f}));
    }
    // Squeezes the uv of each speck into the first third, the mote; a shift by one or two thirds
    // shows the other pictures.
    return single("mesh", swarm.edit([](Vertex& vertex) { vertex.uv.x /= 3; }),
                  overlayMaterial(additive, {textureFilter(texture(kinds)), colorFilter(vec3{1})}));
}

Model teleporterGlow(Job&) {
    return single("active", shaft(0.38f, 0.46f, 1.7f, rgba(0xb868ff, 0.9f)),
                  sprite::overlay(additive, risingRays()));
}

Model teleporterPlanes(Job&) {
    return single("mesh", shaft(0.36f, 0.36f, 1.2f, rgba(0xb868ff)),
                  sprite::overlay(additive, risingRays()));
}

/// A ribbon along z from `from` to `to`, which lies flat, as the camera always looks down on it.
Model beam(float from, float to, float y, float width, vec3 color) {
    const TextureRef across = sprite::shaped(32, [=](vec2 p) {
        const float core = inside(std::abs(p.x) - 0.16f, 0.12f);
        return vec4{glm::mix(color, vec3{1, 1, 0.9f}, core), inside(std::abs(p.x) - 0.52f, 0.45f)};
    });
    return single("mesh", plane({width, to - from}).move({0, y, (from + to) / 2}),
                  sprite::overlay(alpha, across));
}

Model tutorialArrow(Job&) {
    Mesh arrow = extrude({{0, 0},
                          {0.36f, 0.46f},
                          {0.15f, 0.46f},
                          {0.15f, 0.9f},
                          {-0.15f, 0.9f},
                          {-0.15f, 0.46f},
                          {-0.36f, 0.46f}},
                         0.16f, 0.045f);
    // Coloured before it is rotated and moved, while the tip is still at y 0 and the top at 0.9,
    // so that y can serve as the blend and the normal's z can tell the faces from the dark sides.
    arrow.edit([](Vertex& vertex) {
        const vec4 face = glm::mix(rgba(0x38d848), rgba(0xb8ff68), vertex.position.y);
        vertex.color = std::abs(vertex.normal.z) > 0.9f ? face : rgba(0x14702c);
    });
    Model model =
        single("mesh", arrow.rotate({28, 0, 0}).move({0, 0.12f, 0}), material({.lights = false}));
    const TextureRef ring = sprite::shaped(64, [](vec2 p) {
        return rgba(0x70f060, inside(std::abs(glm::length(p) - 0.76f) - 0.08f, 0.06f));
    });
    Node& spot =
        model.add("active", disc(0.42f).move({0, -0.15f, 0}), sprite::overlay(alpha, ring));
    spot.surfaces[0].material->name = "ring";
    spot.layer = 12;
    return model;
}

/// The open exit: lit stairs laid over the shut doors, in a pulsing shaft of light.
Model exitGlow(Job& job) {
    Model model;
    model
        .add("Plane", shaft(0.5f, 0.72f, 2.6f, rgba(0xffc850, 0.7f)),
             sprite::overlay(additive, risingRays()))
        .layer = 36;

    FaceAtlas atlas{job, FACES, 1, 128};
    const Mesh stairs = atlas.wrap(plane(vec2{0.76f}).move({0, 0.012f, 0}), "exitOpen");
    model.add(
        "Stairs", stairs,
        material(
            {.name = "stairs", .filters = {textureFilter(atlas.texture(0.4f))}, .lights = false}));

    MaterialRef sparks = sprite::overlay(additive, sprite::sparkle());
    sparks->name = "sparks";
    // The first and last colours have no opacity, so the sparks fade in and out instead of
    // popping.
    model.add("Particles").particles =
        Particles{.material = sparks,
                  .count = 28,
                  .life = {1.2f, 2},
                  .spread = {0.4f, 0, 0.4f},
                  .velocity = {0, 1.2f, 0},
                  .velocitySpread = {0.1f, 0.4f, 0.1f},
                  .swirl = 70,
                  .size = {0.36f, 0.12f},
                  .sizeJitter = 0.4f,
                  .spin = 90,
                  .colors = {rgba(0xffffff, 0), rgba(0xfff0a0), rgba(0xffc040), rgba(0xff8020, 0)}};
    return model;
}

// The beams need more than a Job, so lambdas supply their measures and colours here. exitGlow
// draws on FACES and therefore lists it in its entry.
const ModelRecipe glows[]{
    {"active", activePlate},
    {"dangermarker", dangerMarker},
    {"torchmarker", torchMarker},
    {"blobshadow", blobShadow},
    {"torchplane", fireGlow, {PALETTE}},
    {"area_light", areaLight},
    {"spots", spots},
    {"teleporter_glow", teleporterGlow},
    {"teleport_planes", teleporterPlanes},
    {"laser", [](Job&) { return beam(-0.45f, 0.53f, -0.5f, 0.56f, rgb(0xff0830)); }},
    {"eva_beam", [](Job&) { return beam(0, 1, 0, 0.42f, rgb(0xd040ff)); }},
    {"pfeil", tutorialArrow},
    {"exit_glow", exitGlow, {FACES, PALETTE, "tools/bake/picture"}},
};

}  // namespace

}  // namespace content
