/*
 * Builds models made of nothing but particle emitters and lists them as recipes under their names.
 * Each builder describes its emitters as heights with settings and passes the list to effect,
 * which makes one node for each entry, in order. That order also decides what covers what, so
 * moving an entry changes the look. The fire builder stands outside the unnamed namespace, so
 * other code can call it with its own measurements.
 */
#include "bake/model/ModelRecipe.h"
#include "content/models/effects/Fire.h"
#include "content/models/effects/Sprites.h"

namespace content {

using namespace bake;
using enum Material::Blend;

namespace {

// The layer of an effect's first emitter; the second takes 39, the third 40.
constexpr int ABOVE_THE_GLOWS = 38;

// The last entry keeps a dusty hue at alpha 0, so the puffs fade out instead of vanishing.
const std::vector<vec4> DUST{rgba(0xffffff), rgba(0xfff8e8), rgba(0xf8e4c8, 0.9f),
                             rgba(0xe0c0a0, 0)};
// White leaves a picture's own colours alone, so this suits the sprites that carry some. Repeating
// the opaque entry holds the fade back to the end of the life.
const std::vector<vec4> LATE_FADE{vec4{1}, vec4{1}, vec4{1}, vec4{1, 1, 1, 0}};

struct Emitter {
    float height;
    Particles particles;
};

/// The game starts and stops only the direct children of an effect. Later ones draw on top.
Model effect(const std::vector<Emitter>& emitters) {
    Model model;
    for (const auto& [height, particles] : emitters) {
        // Read before the node is added, so the first is Particles0 on layer 38 and the third
        // Particles2 on layer 40.
        const int index = static_cast<int>(model.children.size());
        Node& node = model.add("Particles" + std::to_string(index), {.position = {0, height, 0}});
        node.particles = particles;
        node.layer = ABOVE_THE_GLOWS + index;
    }
    return model;
}

// Plays once, as both emitters turn loop off. Two large glows swell from 1.2 to 2.6 while 28
// sparkles rise, swirl and shrink. Additive blending makes both brighten whatever lies behind
// them.
Model teleport(Job&) {
    return effect({
        {0.7f,
         {.material = sprite::overlay(additive, sprite::glow()),
          .count = 2,
          .life = {0.3f, 0.45f},
          .loop = false,
          .size = {1.2f, 2.6f},
          .colors = {rgba(0xe0b0ff), rgba(0x8030ff, 0)}}},
        {0.9f,
         {.material = sprite::overlay(additive, sprite::sparkle()),
          .count = 28,
          .life = {0.35f, 0.5f},
          .loop = false,
          .emitTime = 0.1f,
          .spread = {0.5f, 0.8f, 0.5f},
          .velocity = {0, 2.4f, 0},
          .velocitySpread = {0.3f, 1.2f, 0.3f},
          .swirl = 420,
          .size = {0.5f, 0.15f},
          .sizeJitter = 0.4f,
          .spin = 180,
          .colors = {rgba(0xffffff), rgba(0xd080ff), rgba(0x6040ff, 0)}}},
    });
}

// Alpha blending keeps the dark rim of the heart picture, which additive blending would lose.
Model hearts(Job&) {
    return effect({
        {1,
         {.material = sprite::overlay(alpha, sprite::heart()),
          .count = 6,
          .life = {1.1f, 1.5f},
          .spread = {0.3f, 0.1f, 0.2f},
          .velocity = {0, 0.9f, 0},
          .velocitySpread = {0.35f, 0.2f, 0.1f},
          .size = {0.2f, 0.5f},
          .sizeJitter = 0.2f,
          .colors = LATE_FADE}},
    });
}

// Dust comes first, so the bandages fly in front of it. The dust bursts outwards and strong drag
// stops it early, leaving a cloud that drifts up. The bandages start upwards at 3 against gravity
// of -6, so that motion alone would peak after 0.5, within their life of 0.7 to 0.95, and they are
// seen to fall.
Model death(Job&) {
    return effect({
        {0.7f,
         {.material = sprite::overlay(alpha, sprite::puff()),
          .count = 16,
          .life = {0.5f, 0.85f},
          .loop = false,
          .spread = {0.2f, 0.6f, 0.2f},
          .radialSpeed = {1.5f, 3.5f},
          .gravity = {0, 1, 0},
          .drag = 5,
          .size = {0.65f, 1.15f},
          .sizeJitter = 0.3f,
          .spin = 80,
          .colors = DUST}},
        {0.8f,
         {.material = sprite::overlay(alpha, sprite::bandage()),
          .count = 14,
          .life = {0.7f, 0.95f},
          .loop = false,
          .velocity = {0, 3, 0},
          .radialSpeed = {1.5f, 3},
          .gravity = {0, -6, 0},
          .drag = 1.2f,
          .size = {0.42f, 0.34f},
          .sizeJitter = 0.3f,
          .spin = 500,
          .colors = LATE_FADE}},
    });
}

/// A cartoon scuffle, shown at scale 1.5.
Model fight(Job&) {
    // The swirling dust is the back layer, then the bandages, then the stars, so that the solid
    // bits seem to be thrown out of the cloud.
    return effect({
        {0.45f,
         {.material = sprite::overlay(alpha, sprite::puff()),
          .count = 18,
          .life = {0.35f, 0.6f},
          .spread = {0.36f, 0.4f, 0.36f},
          .radialSpeed = {0.4f, 1.2f},
          .drag = 3,
          .swirl = 300,
          .size = {0.45f, 0.78f},
          .sizeJitter = 0.3f,
          .spin = 200,
          .colors = DUST}},
        {0.6f,
         {.material = sprite::overlay(alpha, sprite::bandage()),
          .count = 4,
          .life = {0.5f, 0.8f},
          .velocity = {0, 1.4f, 0},
          .radialSpeed = {1, 1.8f},
          .gravity = {0, -4, 0},
          .size = {0.26f, 0.22f},
          .spin = 500,
          .colors = LATE_FADE}},
        {0.7f,
         {.material = sprite::overlay(alpha, sprite::star()),
          .count = 6,
          .life = {0.4f, 0.7f},
          .velocity = {0, 1.2f, 0},
          .radialSpeed = {1.4f, 2.2f},
          .gravity = {0, -3, 0},
          .size = {0.18f, 0.3f},
          .sizeJitter = 0.3f,
          .spin = 360,
          .colors = LATE_FADE}},
    });
}

const ModelRecipe effects[]{
    {"torchparticle", [](Job&) { return fire(0.32f, 0.6f, 14); }},
    {"mummy_burn", [](Job&) { return fire(1.05f, 1.6f, 28); }},
    {"teleporterparticle", teleport},
    {"heartsparticles", hearts},
    {"mummy_die", death},
    {"mummy_fight", fight},
};

}  // namespace

// Spread follows the width, and rise and gravity follow the height. A torch of 0.32 by 0.6 has
// tongues that start at size 0.25 + 0.32 * 0.7 = 0.474 and rise at 0.9 with a pull of 1.2. After a
// middling life of 0.45 they have climbed about 0.53, close to the height asked for.
Model fire(float width, float height, int count) {
    const Particles tongues{
        .material = sprite::overlay(alpha, sprite::flame()),
        .count = count,
        .life = {0.35f, 0.55f},
        .spread = vec3{width * 0.3f},
        .velocity = {0, height * 1.5f, 0},
        .velocitySpread = {0.15f, height * 0.4f, 0.15f},
        .gravity = {0, height * 2, 0},
        .size = {0.25f + width * 0.7f, 0.12f},
        .sizeJitter = 0.25f,
        .colors = {rgba(0xffd040, 0.5f), rgba(0xff9018), rgba(0xf04810, 0.9f), rgba(0x901808, 0)},
        .worldSpace = true};
    // A copy, so that motion, spread and world space stay in step with the tongues when those are
    // tuned.
    Particles heart = tongues;
    heart.material = sprite::overlay(additive, sprite::flame());
    // Whole-number division: 14 tongues give 7 here, and a count of 1 gives none.
    heart.count = count / 2;
    heart.life *= 0.7f;
    heart.size *= 0.7f;
    heart.colors = {rgba(0xfff0a0, 0.6f), rgba(0xffc040, 0.6f), rgba(0xff8020, 0)};
    // Embers outrun the tongues, at 2.2 times the height against 1.5, and live longer, so they
    // break out above the flame.
    const Particles embers{.material = sprite::overlay(additive, sprite::glow()),
                           .count = count / 2,
                           .life = {0.6f, 1},
                           .spread = vec3{width * 0.4f},
                           .velocity = {0, height * 2.2f, 0},
                           .velocitySpread = vec3{0.4f},
                           .size = {0.14f, 0.05f},
                           .colors = {rgba(0xffe080), rgba(0xff7020), rgba(0xff4010, 0)},
                           .worldSpace = true};
    // The tongues must stay first: they are alpha blended and would cover the two additive layers
    // if drawn after them.
    return effect({{0, tongues}, {0, heart}, {0, embers}});
}

}  // namespace content
