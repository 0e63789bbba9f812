/*
 * Paints the particle pictures from formulas and wraps pictures as materials. Most painters
 * measure a distance to a shape's edge, negative within it, which inside turns into a soft alpha;
 * outlined adds a rim for the coloured ones. They all go through shaped, which supplies centred
 * coordinates.
 */
#include "content/models/effects/Sprites.h"

#include "bake/model/Noise.h"
#include "bake/model/Paint.h"

namespace content::sprite {

using namespace bake;

namespace {

vec4 outlined(float distance, vec3 fill, vec3 rim) {
    return {glm::mix(rim, fill, inside(distance + 0.11f)), inside(distance)};
}

}  // namespace

TextureRef shaped(int size, const std::function<vec4(vec2)>& color) {
    return texture(paint(size, size, [&](vec2 uv) { return color({uv.x * 2 - 1, 1 - uv.y * 2}); }));
}

float inside(float distance, float softness) {
    // Exactly on the edge this gives 0.5. The softness must be above zero, as smoothstep needs its
    // first edge below its second.
    return 1 - glm::smoothstep(-softness, softness, distance);
}

TextureRef glow() {
    return shaped(64, [](vec2 p) {
        // Reaches zero at a radius of about 0.92, so the picture's square border never shows.
        const float left = std::max(1 - glm::dot(p, p) / 0.85f, 0.0f);
        return vec4{1, 1, 1, left * left * left};
    });
}

TextureRef sparkle() {
    return shaped(48, [](vec2 p) {
        const float rays =
            inside(std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) - 0.9f, 0.12f);
        return vec4{1, 1, 1, rays + 0.5f * inside(glm::length(p) - 0.3f, 0.4f)};
    });
}

TextureRef puff() {
    return shaped(64, [](vec2 p) {
        float distance = glm::length(p) - 0.55f;
        // Six lobes, about 60 degrees apart, joined by taking the smallest distance.
        for (float angle = 0; angle < 6; angle += 1.05f) {
            const vec2 lobe = vec2{std::cos(angle), std::sin(angle)} * 0.5f;
            distance =
                std::min(distance, glm::distance(p, lobe) - 0.33f - 0.06f * std::sin(angle * 4));
        }
        return vec4{vec3{glm::mix(0.78f, 1.0f, inside(distance + 0.16f, 0.16f))},
                    inside(distance, 0.06f)};
    });
}

TextureRef flame() {
    return shaped(48, [](vec2 p) {
        const float narrowing = 1 + 1.5f * glm::smoothstep(-0.4f, 1.0f, p.y);
        const vec2 bent{(p.x + 0.08f * std::sin(p.y * 4)) * narrowing * 1.15f, p.y};
        return vec4{1, 1, 1, inside(glm::length(bent) - 0.76f, 0.2f)};
    });
}

TextureRef heart() {
    return shaped(64, [](vec2 p) {
        // The root of |x| pushes a circle's sides upwards and leaves the notch in the middle.
        const vec2 folded{p.x, p.y * 1.1f + 0.3f - 0.62f * std::sqrt(std::abs(p.x) + 0.004f)};
        const float shine = inside(glm::distance(p, {-0.36f, 0.36f}) - 0.12f, 0.05f);
        return outlined(glm::length(folded) - 0.76f, glm::mix(rgb(0xff3c6e), vec3{1}, shine),
                        rgb(0x8c0c34));
    });
}

TextureRef star() {
    return shaped(64, [](vec2 p) {
        constexpr float POINT = 1.2566f;
        // Folds every direction into half a point, 0 to 0.63 radians from its tip, so one straight
        // edge draws all ten.
        const float angle = std::abs(glm::mod(std::atan2(p.x, p.y) + POINT / 2, POINT) - POINT / 2);
        const float distance = glm::length(p) * std::sin(angle + 0.46f) - 0.41f;
        return outlined(distance, rgb(0xffe240), rgb(0xb8500c));
    });
}

TextureRef bandage() {
    return shaped(48, [](vec2 p) {
        const float across = std::abs(p.y - 0.25f * std::sin(p.x * 3.5f)) - 0.24f;
        return outlined(std::max(across, std::abs(p.x) - 0.88f), rgb(0xf4ecd4), rgb(0xa89470));
    });
}

MaterialRef overlay(Material::Blend blend, TextureRef picture) {
    Filter filter = textureFilter(std::move(picture));
    // Otherwise smoothing at a border would blend in the opposite side.
    filter.repeat = false;
    return overlayMaterial(blend, {filter});
}

}  // namespace content::sprite
