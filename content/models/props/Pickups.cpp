/*
 * Sculpts treasures, weights and a torch from simple shapes and lists them as recipes. A sculptor
 * colours each part through the atlas, with fill for a plain colour and project or wrap for a
 * named picture, and joins the parts with +=. The finished mesh goes back to prop, which shades
 * it. Steps run in the order written, and the sparkles are added last so that they miss the turns
 * given to the piece.
 */
#include "content/models/props/Pickups.h"

#include "bake/model/Noise.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/props/Prop.h"

namespace content {

using namespace bake;

namespace {

/// Treasure keeps its colour in any light, so its shine is painted on.
constexpr Finish SHINING{.faceSize = 96, .grain = 0, .shadowSide = 0.62f, .lights = false};

/// Tips a flat thing to the camera; only a little, as the map shows it from behind.
constexpr vec3 TO_CAMERA{-26, 0, 0};

Mesh& polish(Mesh& mesh) {
    const vec3 glancing = glm::normalize(vec3{-0.35f, 0.85f, -0.5f});
    return mesh.edit([&](Vertex& vertex) {
        const float shine = std::pow(std::max(glm::dot(vertex.normal, glancing), 0.0f), 14.0f);
        vertex.color = glm::mix(vertex.color, vec4{1}, shine * 0.7f);
    });
}

/// A four-pointed sparkle that faces the camera, or stands upright.
Mesh glint(FaceAtlas& atlas, vec3 at, float size, float lean = CAMERA_PITCH - 90) {
    Mesh ray;
    ray.addFace({{{-0.18f, 0, 0}}, {{0, 0, 1}}, {{0.18f, 0, 0}}});
    Mesh star = around(ray, 4).scale(size).rotate({lean, 0, 0}).move(at);
    // The normals point at SKY instead of along the ray, so the sky shading in prop does not
    // darken the sparkle for its lean.
    return atlas.fill(star.edit([](Vertex& v) { v.normal = glm::normalize(SKY); }), vec3{1});
}

/// The game spins it about y. It leans so far back that the camera never sees it edge-on, and
/// wobbles like a coin on a table.
Mesh coin(FaceAtlas& atlas) {
    // Face, bevel and body share their edges: the bevel runs from the body's rim at radius 0.28,
    // height 0.03, to the face at 0.25 and 0.05. Change these numbers together or gaps open.
    Mesh piece = atlas.wrap(disc(0.25f, 16).move({0, 0.05f, 0}), "coin");
    piece += atlas.fill(lathe({{0.28f, 0.03f}, {0.25f, 0.05f}}, 16, 10), rgb(0xfff0a0));
    piece +=
        atlas.fill(lathe({{0, -0.06f}, {0.28f, -0.06f}, {0.28f, 0.03f}}, 16, 10), rgb(0xd07808));
    // Tipped while still centred on the origin and lifted afterwards; lifted first, it would swing
    // off the axis it spins about.
    piece.rotate({0, 180, 0}).rotate({0, 0, 25}).move({0, 0.32f, 0});
    // Upright on the axis of the spin, and open as the face turns to the camera.
    return piece += glint(atlas, {0, 0.66f, 0}, 0.2f, -90).rotate({0, 90, 0});
}

Mesh weight(FaceAtlas& atlas) {
    Mesh piece = atlas.project(
        squareLathe({{0, 0}, {0.27f, 0}, {0.28f, 0.04f}, {0.2f, 0.36f}, {0.17f, 0.39f}, {0, 0.39f}},
                    0.04f),
        "basalt", "weight");
    // Seven points, from -30 to 210 degrees. The ends lie at height 0.45 - 0.0575 = 0.3925, so the
    // tube, 0.04 thick to each side, sinks into the top of the block at 0.39.
    std::vector<vec4> handle;
    for (float angle = -30; angle <= 210; angle += 40) {
        handle.emplace_back(euler({0, 0, angle}) * vec3{0.115f, 0, 0} + vec3{0, 0.45f, 0}, 0.04f);
    }
    return piece += atlas.fill(tube(handle), GOLD);
}

// All four treasures turn lights off, while the weights leave them on. The coin and the smaller
// weight set turns, so their painted light comes from straight above and stays right as they spin.
const ModelRecipe pickups[]{
    propRecipe("treasure0", scarab, SHINING),
    propRecipe("treasure1", coin,
               {.faceSize = 96, .grain = 0, .shadowSide = 0.95f, .turns = true, .lights = false}),
    propRecipe("treasure2", ruby,
               {.cells = 1, .faceSize = 8, .shadowSide = 0.85f, .lights = false}),
    propRecipe("treasure3", chest, SHINING),
    propRecipe("weight0", weight, {.faceSize = 64, .shadowSide = 0.75f}),
    propRecipe("weight0_1", [](FaceAtlas& atlas) { return weight(atlas).scale(0.88f); },
               {.faceSize = 64, .shadowSide = 0.75f, .turns = true}),
};

/// Larger than life, so that the handle shows below the flames.
Model thrownTorch(Job& job) {
    constexpr float size = 1.5f;
    Model model = prop(job, torch, {.faceSize = 32, .shadowSide = 0.9f});
    // Enlarged after prop has shaded it, so the reach of the occlusion still applies to the torch
    // at its usual size.
    for (Surface& surface : model.find("mesh").surfaces)
        surface.mesh.scale(size);
    // Scaling the surfaces moves no nodes, so this height takes the factor itself: 0.46 * 1.5 =
    // 0.69.
    model.add("ref", {.position = {0, 0.46f * size, 0}});
    return model;
}

// This recipe calls prop itself instead of going through propRecipe, so it has to name the same
// inputs.
const ModelRecipe torchRecipe{"torch0", thrownTorch, {FACES, PALETTE, "tools/bake/picture"}};

}  // namespace

Mesh scarab(FaceAtlas& atlas) {
    Mesh half =
        atlas.fill(ellipsoid({0.115f, 0.11f, 0.2f}).move({0.085f, 0.03f, -0.08f}), rgb(0x10d8a0));
    // x is where the leg leaves the body along z, y how far it reaches sideways, and z where it
    // ends along z. The knee lies halfway: 0.23 for the first leg.
    for (const vec3 leg :
         {vec3{0.12f, 0.27f, 0.34f}, {0, 0.31f, -0.06f}, {-0.14f, 0.27f, -0.34f}}) {
        half += atlas.fill(tube({{0.1f, 0, leg.x, 0.035f},
                                 {leg.y, 0.02f, (leg.x + leg.z) / 2, 0.032f},
                                 {leg.y - 0.06f, 0, leg.z, 0.018f}},
                                4),
                           GOLD);
    }
    half += atlas.fill(tube({{0.04f, 0.02f, 0.26f, 0.03f},
                             {0.09f, 0.02f, 0.34f, 0.025f},
                             {0.03f, 0.02f, 0.41f, 0.01f}},
                            4),
                       GOLD);
    // Only one side has been built so far, and mirror supplies the other. The parts on the middle
    // line follow, so that they are not doubled.
    Mesh beetle = half.mirror();
    beetle += atlas.fill(ellipsoid({0.225f, 0.05f, 0.28f}).move({0, 0, -0.03f}), GOLD);
    beetle +=
        atlas.fill(ellipsoid({0.16f, 0.1f, 0.095f}, 8).move({0, 0.04f, 0.13f}), rgb(0x2c6cf0));
    beetle += atlas.fill(ellipsoid({0.085f, 0.065f, 0.07f}, 6).move({0, 0.03f, 0.24f}), GOLD);
    // Polished after the turn, since the shine has a fixed direction.
    polish(beetle.rotate(TO_CAMERA).move({0, 0.3f, 0}));
    return beetle += glint(atlas, {-0.12f, 0.5f, -0.11f}, 0.11f);
}

Mesh ruby(FaceAtlas& atlas) {
    const Mesh cut =
        lathe({{0, -0.36f}, {0.31f, 0.02f}, {0.31f, 0.05f}, {0.18f, 0.18f}, {0, 0.18f}}, 8, 1);
    Mesh gem = atlas.fill(cut, vec3{1}).rotate({26, 0, 0}).rotate({0, 0, -10});
    // The noise is looked up by normal, so facets differ by the way they face, and height adds
    // light towards the top. Both ramps give the same red at 0.55, so no step shows between them.
    // This runs before the move, while heights still count from the gem's own origin.
    gem.edit([](Vertex& vertex) {
        const float fire = valueNoise(vertex.normal * 3.3f + 5.0f) + vertex.position.y * 0.8f;
        vertex.color = fire < 0.55f
                           ? glm::mix(rgba(0xb00028), rgba(0xff1840), fire / 0.55f)
                           : glm::mix(rgba(0xff1840), rgba(0xffa0b0), (fire - 0.55f) * 1.8f);
    });
    return gem.move({0, -0.05f, 0}) += glint(atlas, {-0.16f, 0.24f, -0.22f}, 0.15f);
}

Mesh chest(FaceAtlas& atlas) {
    Mesh piece = atlas.project(box({0.68f, 0.3f, 0.46f}, 0.02f), "chest").move({0, 0.17f, 0});
    const Mesh lid = extrude({{-0.24f, 0},
                              {0.24f, 0},
                              {0.22f, 0.09f},
                              {0.1f, 0.16f},
                              {-0.1f, 0.16f},
                              {-0.22f, 0.09f}},
                             0.7f, 0.015f)
                         .rotate({0, 90, 0});
    // Brings the lid's back edge to the origin, opens it 32 degrees about that edge, then sets it
    // on the back of the box, whose top is at 0.17 + 0.15 = 0.32. The front edge rises by about
    // 0.48 * sin 32 = 0.25.
    piece += atlas.project(lid, "chestLid", "chest")
                 .move({0, 0, -0.24f})
                 .rotate({32, 0, 0})
                 .move({0, 0.32f, 0.24f});
    piece += atlas.fill(box({0.12f, 0.14f, 0.04f}, 0.015f).move({0, 0.24f, -0.24f}), TURQUOISE);
    Dice dice{3};
    for (int i = 0; i < 12; ++i) {
        Mesh coin = lathe({{0.075f, 0}, {0.075f, 0.025f}, {0, 0.025f}}, 6)
                        .rotate(dice.within({25, 90, 25}));
        // Two rows of six, from -0.25 to 0.25 across; the second lies 0.04 higher and further
        // back.
        const vec3 at{static_cast<float>(i % 6) * 0.1f - 0.25f, i < 6 ? 0.34f : 0.38f,
                      i < 6 ? -0.16f : -0.06f};
        piece += atlas.fill(coin.move(at), glm::mix(GOLD, rgb(0xfff2a0), dice.between(0, 1)));
    }
    return piece.rotate({0, -14, 0}) += glint(atlas, {0.24f, 0.5f, -0.26f}, 0.14f);
}

Mesh torch(FaceAtlas& atlas) {
    Mesh piece = atlas.wrap(lathe({{0, -0.18f}, {0.03f, -0.17f}, {0.045f, 0.26f}}, 6), "wood");
    piece +=
        atlas.fill(lathe({{0.045f, 0.22f}, {0.1f, 0.3f}, {0.1f, 0.34f}, {0.07f, 0.34f}}, 8), GOLD);
    return piece +=
           atlas.fill(ellipsoid({0.08f, 0.1f, 0.08f}, 6).move({0, 0.37f, 0}), rgb(0xff7a1c));
}

}  // namespace content
