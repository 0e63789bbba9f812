#include "bake/model/ModelRecipe.h"
#include "bake/model/Noise.h"
#include "bake/model/Paint.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"

namespace content {

using namespace bake;

namespace {

/// It looks half a tile past the explorer, since he and the HUD hide what lies up the screen.
Model cameraRig(Job&) {
    Model model;
    Node& pivot = model.add("camera_pivot");
    pivot.add("main_camera", {CAMERA_POSITION, euler({CAMERA_PITCH - 1, 0, 0})}).camera =
        Camera{.zoom = 0.26f};
    return model;
}

/// Carried above the player, a little towards the camera so that faces catch it.
Model pointLight(Job&) {
    Model model;
    model.add("light", {.position = {0, 2.8f, -1.1f}}).light =
        Light{.color = {0.5f, 0.42f, 0.28f}, .radius = 8, .multiplier = 1.4f, .attenuation = 1.2f};
    return model;
}

/// A winding crest, of which only the light and shade on its flanks are drawn: that suits whatever
/// colour the map's depths have.
Mesh dune(float seed) {
    constexpr int STEPS = 24;
    constexpr std::size_t CREST = 2;
    // From the foot of the bright flank, over the crest, to the foot of the shaded one.
    constexpr vec3 PROFILE[]{{-1.3f, 0, 0},         {-0.6f, 0.3f, 0.3f},   {0, 1, 1},
                             {0.03f, 0.97f, -0.9f}, {0.5f, 0.25f, -0.35f}, {1.1f, 0, 0}};
    const auto corner = [&](int step, std::size_t point) {
        const float along = 2.0f * step / STEPS - 1;
        const float bulk = 1 - along * along;
        const vec3 cut = PROFILE[point];  // across, height, light
        const vec3 at{2.2f * along, 0.4f * cut.y * bulk,
                      cut.x * (0.4f + 0.6f * bulk) + 0.35f * std::sin(along * 3.6f + seed)};
        return Vertex{.position = at,
                      .uv = vec2{at.x, at.z} * 0.6f,
                      .color = {point <= CREST ? rgb(0xffc890) : rgb(0x281450),
                                0.4f * std::abs(cut.z) * bulk * bulk}};
    };
    Mesh ridge;
    for (int step = 0; step < STEPS; ++step) {
        for (std::size_t point = 0; point + 1 < std::size(PROFILE); ++point) {
            ridge.addFace({corner(step, point), corner(step, point + 1),
                           corner(step + 1, point + 1), corner(step + 1, point)});
        }
    }
    return ridge.weld();
}

Model dunes(Job&) {
    const Picture ripples = paint(128, 128, [](vec2 uv) {
        const float wave = std::sin((uv.x * 9 + cloudNoise({uv * 3.0f, 0}, 2, 3) * 1.6f) * 6.2832f);
        return vec4{vec3{0.93f + 0.07f * wave}, 1};
    });
    const MaterialRef sand =
        overlayMaterial(Material::Blend::alpha, {textureFilter(texture(ripples, 85))});
    Model model;
    model.add("mesh1", dune(0), sand);
    model.add("mesh2", dune(2.4f), sand);
    return model;
}

/// A bank of cloud over the levels yet to be reached. Its origin is over the next one to play.
Model mapFog(Job&) {
    const Picture clouds = paint(192, 192, [](vec2 uv) {
        const float thickness = cloudNoise({uv * 4.0f, 0}, 4, 4);
        const float lit = thickness - cloudNoise({uv * 4.0f - 0.12f, 0}, 3, 4);
        const float billow = glm::smoothstep(0.25f, 0.75f, thickness);
        const float light = glm::clamp(0.2f + billow * 0.55f + lit * 3.0f, 0.0f, 1.0f);
        return vec4{glm::mix(rgb(0x8c88d0), rgb(0xfff4f0), light), 0.6f + billow * 0.35f};
    });
    constexpr float CLEAR = 2.2f;
    constexpr float THICK = 3.7f;
    constexpr float END = 900;
    const auto corner = [](float x, float z) {
        const float billow = x < END ? valueNoise({z * 0.55f, x, 0}) * 1.1f - 0.4f : 0;
        return Vertex{.position = {x + billow, 0, z},
                      .uv = vec2{x + billow, z} / 9.0f,
                      .color = {1, 1, 1, x > CLEAR ? 1 : 0}};
    };
    Mesh bank;
    for (float z = -14; z < 10; ++z) {
        for (const vec2 span : {vec2{CLEAR, THICK}, {THICK, END}}) {
            bank.addFace({corner(span.x, z), corner(span.x, z + 1), corner(span.y, z + 1),
                          corner(span.y, z)});
        }
    }
    Model model;
    model.add("mesh", bank.weld(),
              overlayMaterial(Material::Blend::alpha,
                              {textureFilter(texture(clouds)),
                               colorFilter(rgb(0x3c1104), Filter::Blend::screen)}));
    return model;
}

const ModelRecipe surroundings[]{
    {"camera", cameraRig, {PALETTE}},
    {"pointlight", pointLight},
    {"sand_props2", dunes},
    {"map_fog", mapFog},
};

}  // namespace

}  // namespace content
