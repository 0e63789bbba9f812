/*
 * Builds the desert around a scene: far dunes and pyramids before a sunset sky, the sand underfoot
 * and a swaying palm. No lamp or fog acts on any of it, since sunlight, shadows and haze are
 * worked into vertex colours and textures beforehand. One sun direction serves both the shading of
 * the meshes and the shadows on the sand, so the two agree. The order of work matters: shapes are
 * turned into place before they are lit, and haze comes last.
 */
#include "content/scenes/Desert.h"

#include "bake/model/Noise.h"
#include "bake/model/Paint.h"
#include "bake/model/Shapes.h"

namespace content::scenes::desert {
namespace {

using bake::Vertex;

// Points from the ground towards the sun and is about one unit long, as the dot product in
// sunlit() expects. Its y must stay above zero, because sunOnGround() divides by it.
constexpr vec3 SUN{-0.62f, 0.62f, -0.48f};
// What a colour is multiplied by where no sun falls.
constexpr vec3 SHADE{0.6f, 0.42f, 0.54f};
constexpr std::uint32_t HAZE = 0xffb860;
constexpr std::uint32_t SAND = 0xf8bc68;

// Lights and fog are off because the colours already contain both; switching them on would apply
// them twice.
bake::MaterialRef painted(const std::string& name, std::vector<bake::Filter> filters = {}) {
    return bake::material(
        {.name = name, .filters = std::move(filters), .lights = false, .fog = false});
}

bake::Filter clamped(Picture picture) {
    bake::Filter filter = bake::textureFilter(bake::texture(std::move(picture), 92));
    // Without repeating, the filtering at a border cannot mix in colour from the opposite border.
    filter.repeat = false;
    return filter;
}

// Goes by the final z, so it must follow all moving, and it must follow sunlit(), which would
// otherwise darken the haze too. Nothing changes up to z = 4; a point at z = 48 is about a quarter
// of the way to HAZE.
Mesh& hazed(Mesh& mesh) {
    return mesh.edit([](Vertex& vertex) {
        vertex.color =
            glm::mix(vertex.color, rgba(HAZE), glm::smoothstep(4.0f, 135.0f, vertex.position.z));
    });
}

// The sunset fills the lowest 40 units of the sky; above them it stays dusk, as high as an
// upright window looks.
constexpr vec2 SKY{100, 120};
constexpr float SUNSET = 40;

vec4 skyColor(vec2 uv) {
    // 0 at the bottom edge and 1 at the top of the sunset, a third of the way up. Above that it
    // climbs to 3, where the smoothsteps have all reached their end and the colour stays dusk.
    const float height = (1 - uv.y) * SKY.y / SUNSET;
    vec3 color = glm::mix(rgb(0xffd880), rgb(0xffa13d), glm::smoothstep(0.05f, 0.3f, height));
    color = glm::mix(color, rgb(0xe85a48), glm::smoothstep(0.25f, 0.62f, height));
    color = glm::mix(color, rgb(0x7a2c70), glm::smoothstep(0.5f, 1.0f, height));
    const float down = 1 - height;  // as far down the sunset as uv.y is down the sky
    // The noise runs much faster downwards than across, which draws the clouds out into flat
    // streaks.
    const float cloud = bake::cloudNoise({uv.x * 7 + down * 2, down * 26, 3}, 3);
    const float streaks = glm::smoothstep(0.55f, 0.66f, cloud) * during(height, 0.14f, 0.95f, 0.2f);
    return {glm::mix(color, rgb(0xffd0a0), 0.45f * streaks), 1};
}

/// One long dune, whose crest wanders up and down.
Mesh dune(float z, float height) {
    constexpr int STEPS = 70;
    // Farther dunes are wider, from 18.6 to each side at z = 11 to 54 at z = 70, to keep filling
    // the view.
    const float halfWidth = 12 + 0.6f * z;
    // Row 0 is the crest and row 3 the foot, which lies nearer to the camera and 0.05 below the
    // ground, so that no gap shows. Only this front slope exists. Dividing x by the half width
    // gives dunes of any width equally many humps, and z gives each its own crest line.
    const auto at = [&](int step, int row) {
        const float x = halfWidth * (2 * static_cast<float>(step) / STEPS - 1);
        const float crest = height * (0.15f + bake::valueNoise({x * 5 / halfWidth + 20, z, 0}));
        const float down = static_cast<float>(row) / 3;
        return Vertex{.position{x, crest * (1 - down * down) - 0.05f, z - 3.5f * height * down},
                      .color =
                          rgba(SAND) * vec4{glm::mix(vec3{1}, vec3{0.9f, 0.76f, 0.76f}, down), 1}};
    };
    Mesh mesh;
    for (int step = 0; step < STEPS; ++step)
        for (int row = 0; row < 3; ++row)
            mesh.addFace(
                {at(step, row), at(step + 1, row), at(step + 1, row + 1), at(step, row + 1)});
    // smooth() has to come first, because the light is worked out from the normals.
    return sunlit(mesh.smooth());
}

Mesh pyramid(vec3 place, float height, float yaw) {
    constexpr int COURSES = 14;
    Mesh mesh;
    for (int course = 0; course < COURSES; ++course) {
        const float from = static_cast<float>(course) / COURSES;
        const float to = static_cast<float>(course + 1) / COURSES;
        const vec3 stone = rgb(0xd07850) * (course % 2 == 0 ? 1.0f : 0.94f);
        // Built one unit high, each course starting at the width where the last one ended. The top
        // two of the fourteen get the bright tip.
        mesh += bake::squareLathe({{0.85f * (1 - from), from}, {0.85f * (1 - to), to}})
                    .tint(course >= COURSES - 2 ? rgb(0xfff0a0) : stone);
    }
    // Turned before it is moved, so it spins about its own axis, and lit after both, so the light
    // falls on the sides as they finally stand.
    return sunlit(mesh.scale(height).rotate({0, yaw, 0}).move(place));
}

/// White where the sun reaches a square of ground about the origin, seen from above.
Picture sunOnGround(Mesh things, float size, int pixels) {
    // Each point slides down its ray to the ground, which is then stood up before a far camera.
    things.edit([](Vertex& vertex) {
        // Follows the ray until y is 0: a point at (0, 1, 0) lands at about (1, 0, 0.77). Points
        // below the ground are not slid, as they would go the wrong way.
        const vec3 onGround = vertex.position - SUN * (std::max(vertex.position.y, 0.0f) / SUN.y);
        vertex = {.position{onGround.x, onGround.z, 0}, .color{0, 0, 0, 1}};
    });
    Model flat;
    // Flattening can turn a face either way round, so both sides have to be drawn.
    flat.add("shadows", std::move(things), bake::material({.lights = false, .doubleSided = true}));
    // Rendered at half the size and then enlarged, which softens the edges of the shadows. The
    // zoom is half the square over the eye's distance, 11 / 100 for a size of 22, so the two must
    // change together.
    const bake::Shot shot{.width = pixels / 2,
                          .height = pixels / 2,
                          .samples = 3,
                          .eye{0, 0, -100},
                          .zoom = size / 200,
                          .background = vec4{1}};
    return bake::render(flat, shot).resized(pixels, pixels);
}

/// A leaf that arches out along +z, with a row of leaflets hanging from each side.
Mesh frond(float length, float droop) {
    constexpr int LEAFLETS = 12;
    // Rises at first and then falls ever faster. With a droop of 1 and a length of 1 it is
    // highest, 0.16, at t = 0.4, and ends 0.2 below its root.
    const auto rib = [&](float t) { return vec3{0, (0.8f - droop * t) * t, t} * length; };
    Mesh half;
    for (int i = 0; i < LEAFLETS; ++i) {
        const float t = static_cast<float>(i) / LEAFLETS;
        // The sine makes the leaflets longest near the middle and less than half as long at both
        // ends.
        const float width = 0.25f * length * std::sin(0.45f + 2.4f * t);
        const vec3 tip = rib(t + 1.7f / LEAFLETS) + vec3{width, -0.75f * width, 0};
        const vec4 root = glm::mix(rgba(0x1c6030), rgba(0x58b038), t);
        half.addFace({{.position = rib(t), .color = root},
                      {.position = rib(t + 1.5f / LEAFLETS), .color = root},
                      {.position = tip, .color = root * vec4{1.7f, 1.25f, 1.1f, 1}}});
    }
    return half.mirror();
}

}  // namespace

// Multiplies the colours, so it must be applied only once to a mesh, and after its normals are
// final. Faces turned well away from the sun get SHADE in full; the change is soft and begins
// slightly behind the edge of the light.
Mesh& sunlit(Mesh& mesh) {
    return mesh.edit([](Vertex& vertex) {
        const float sun = glm::smoothstep(-0.25f, 0.6f, glm::dot(vertex.normal, SUN));
        vertex.color *= vec4{glm::mix(SHADE, vec3{1, 0.97f, 0.9f}, sun), 1};
    });
}

Node distance() {
    Mesh land = pyramid({-17.5f, 0, 48}, 10, 20);
    land += pyramid({18.5f, 0, 44}, 11, 35);
    land += pyramid({31, 0, 62}, 8, 35);
    land += pyramid({-31, 0, 64}, 7, 25);
    // Each pair is the z and the height of a dune.
    for (const vec2 ridge : {vec2{11, 1.1f}, vec2{20, 2}, vec2{34, 2.8f}, vec2{70, 4.5f}})
        land += dune(ridge.x, ridge.y);

    Node node{.name = "distance"};
    node.add("land", hazed(land), painted("land"));
    // The plane is stood upright behind everything else, its lower edge at y = -1 so that no gap
    // opens at the horizon. Its texture is 1152 pixels high, which leaves 384 for the sunset.
    node.add("sky", bake::plane(SKY).rotate({-90, 0, 0}).move({0, SKY.y / 2 - 1, 80}),
             painted("sky", {clamped(bake::paint(768, static_cast<int>(384 * SKY.y / SUNSET),
                                                 skyColor))}));
    return node;
}

Node ground(const Mesh& things) {
    constexpr float SIZE = 22;
    constexpr float APRON = 12;  // before it, where only an upright window looks down
    constexpr int PIXELS = 1024;
    const Picture sun = sunOnGround(things, SIZE, PIXELS);
    // `p` runs from the far edge towards the camera, on across the apron, which no shadow reaches.
    const auto sandAt = [](vec2 p, float light) {
        const vec3 at{p, 0};
        const float ripple = std::sin(11 * at.y + 2.5f * at.x + 9 * bake::valueNoise(at * 0.7f));
        const float drift = 0.85f + 0.15f * bake::cloudNoise(at * 0.5f, 3);
        return vec4{rgb(SAND) * glm::mix(SHADE * 1.12f, vec3{1}, light * (drift + 0.11f * ripple)),
                    1};
    };
    const auto sand = [&](vec2 uv) {
        const float light =
            sun.at(static_cast<int>(uv.x * PIXELS), static_cast<int>(uv.y * PIXELS)).r / 255.0f;
        return sandAt(uv * SIZE, light);
    };
    const auto apron = [&](vec2 uv) { return sandAt({uv.x * SIZE, SIZE + uv.y * APRON}, 1); };
    // Gives 558 rows, the same density of pixels as on the sand.
    const int apronPixels = static_cast<int>(PIXELS * APRON / SIZE);
    return {.name = "ground",
            .surfaces = {{bake::plane(vec2{SIZE}),
                          painted("sand", {clamped(bake::paint(PIXELS, PIXELS, sand))})},
                         {bake::plane({SIZE, APRON}).move({0, 0, -(SIZE + APRON) / 2}),
                          painted("apron", {clamped(bake::paint(PIXELS, apronPixels, apron))})}}};
}

Node palm(int frames) {
    const bake::MaterialRef green = painted("palm");
    green->doubleSided = true;
    // Adds one key more than `frames`, so that times 0 and 1 are both there; `frames` must be at
    // least 1. Each key also stores the node's position, which therefore has to be set before the
    // call.
    const auto sway = [frames](Node& node, vec3 rest, vec3 swing, float lag) {
        node.transform.rotation = bake::euler(rest);
        for (int frame = 0; frame <= frames; ++frame) {
            const float time = static_cast<float>(frame) / static_cast<float>(frames);
            node.frames.push_back(
                {node.transform.position, bake::euler(rest + swing * wave(time, 1, lag))});
        }
    };

    Mesh wood;
    vec3 top{0};
    for (float ring = 0; ring < 12; ++ring) {
        const vec3 lean{0, 0, 6 - 2.3f * ring};
        const float radius = 0.24f - 0.008f * ring;
        wood += bake::lathe({{0.75f * radius, 0}, {radius, 0.3f}, {0, 0.4f}}, 12)
                    .edit([](Vertex& v) {
                        v.color = glm::mix(rgba(0x704020), rgba(0xc88c48), v.position.y / 0.3f);
                    })
                    .rotate(lean)
                    .move(top);
        // Steps along the ring's own lean, which goes from 6 to about -19 degrees and so bends the
        // trunk. A step of 0.31 is less than the ring's 0.4, so the rings overlap.
        top += bake::euler(lean) * vec3{0, 0.31f, 0};
    }
    wood += bake::around(bake::ellipsoid(vec3{0.15f}).move({0, -0.14f, -0.2f}), 3)
                .tint(rgb(0x7a4424))
                .move(top);

    Node palm{.name = "palm"};
    Node& trunk = palm.add("trunk", sunlit(wood), green);
    sway(trunk, {}, {0.3f, 0, 0.7f}, 0);
    bake::Dice dice{5};
    for (int i = 0; i < 13; ++i) {
        const bool isUpper = i % 3 == 0;
        // The fronds hang from the trunk's node and so follow its sway on top of their own. Every
        // third one is shorter and raised, and the random lag keeps them out of step.
        Node& leaf = trunk.add("frond" + std::to_string(i),
                               frond(isUpper ? 1.15f : 1.5f, dice.between(0.85f, 1.15f)), green);
        leaf.transform.position = top;
        sway(leaf, {isUpper ? -32 : dice.between(-6, 14), 360.0f / 13 * static_cast<float>(i), 0},
             {4, 2, 5}, dice.between(0.1f, 0.5f));
    }
    return palm;
}

}  // namespace content::scenes::desert
