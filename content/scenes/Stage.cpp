/*
 * Gives the scenes their common parts: placing, shadows and glows, masonry and gold, the camera,
 * and the way out to files. The mesh builders put their faces into the caller's atlas and return
 * geometry near the origin, which the caller then moves. Their dice are seeded from the arguments,
 * so equal arguments give equal shapes. publish and framings come last, once a scene is complete.
 */
#include "content/scenes/Stage.h"

#include "bake/Zip.h"
#include "bake/model/ContactSheet.h"
#include "bake/model/Gltf.h"
#include "bake/model/Noise.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/effects/Fire.h"
#include "content/models/effects/Sprites.h"

namespace content::scenes {

using bake::Material;

std::vector<std::string> sceneSources() {
    return {"content/scenes", "content/models", "tools/bake/model", "tools/bake/sculpt",
            "tools/bake/picture"};
}

Transform placed(vec3 position, float yaw, float scale) {
    return {position, bake::euler({0, yaw, 0}), vec3{scale}};
}

Node shadow(float radius, float darkness) {
    // Full darkness up to 0.3 from the centre, nothing from 0.95 on, so no hard rim shows. With a
    // darkness of 0.55 the alpha at 0.625 is 0.275.
    const auto fade = [=](vec2 offset) {
        return rgba(0x180818, darkness * (1 - glm::smoothstep(0.3f, 0.95f, glm::length(offset))));
    };
    return {.name = "shadow",
            .surfaces = {{bake::disc(radius),
                          sprite::overlay(Material::Blend::alpha, sprite::shaped(48, fade))}},
            .layer = 10};
}

Node halo(float radius, vec4 color) {
    // The disc lies flat, as the shadow uses it, and is tipped upright here. The tint carries the
    // colour.
    return {.name = "halo",
            .surfaces = {{bake::disc(radius).rotate({-90, 0, 0}).tint(color),
                          sprite::overlay(Material::Blend::additive, sprite::glow())}},
            .layer = 20};
}

Node flames(float width, float height) {
    Node node = fire(width, height, 16);
    node.name = "flames";
    // The glow sits one flame width nearer the camera, along -z. That holds while the node is
    // unturned, so a turned parent has to be cancelled by the caller.
    node.add(halo(2.2f * height, rgba(0xff8a28, 0.5f)), {.position = {0, 0.3f * height, -width}});
    return node;
}

Mesh blockWall(FaceAtlas& atlas, int columns, vec3 blockSize,
               const std::vector<std::string>& faceOfRow) {
    Mesh wall;
    // Seeded by the number of columns, so two walls of equal width in blocks get the same run of
    // offsets and tints.
    bake::Dice dice{columns};
    float y = blockSize.y / 2;
    for (const std::string& face : faceOfRow) {
        const Mesh block = atlas.project(bake::box(blockSize, 0.025f), "sand", face);
        for (int i = 0; i < columns; ++i) {
            // Centres the row: four blocks of 0.65 stand at -0.975, -0.325, 0.325 and 0.975.
            const float x = (static_cast<float>(2 * i + 1 - columns)) * blockSize.x / 2;
            wall += Mesh{block}
                        .move({x, y, dice.between(-0.02f, 0.02f)})
                        .tint(vec3{dice.between(0.9f, 1)});
        }
        y += blockSize.y;
    }
    // The back is left open, so a wall must show its -z side to the camera.
    return wall.removeFaces([](vec3, vec3 normal) { return normal.z > 0.5f; });
}

Mesh column(FaceAtlas& atlas, float radius, float height) {
    // Profiles are in units of the radius and scaled at the end, so a column keeps its
    // proportions.
    const auto part = [&](const std::vector<vec2>& profile, const char* face) {
        return atlas.project(bake::lathe(profile, 16, 40), "sand", face).scale(radius);
    };
    Mesh mesh = part({{1.35f, 0}, {1.35f, 0.3f}, {1, 0.45f}}, "sand");
    mesh += part({{1, 0.45f}, {1.05f, 1.4f}}, "capital");
    float y = 1.4f;
    // Whole drums of two radii, with faces in turn. A height of 6 at radius 0.45 is 13.3 radii:
    // five drums reach 11.4 and the capital ends at 13.1, so the height is met roughly and not
    // exactly.
    for (int drum = 0; y < height / radius - 2; ++drum, y += 2)
        mesh += part({{1, y}, {1.04f, y + 0.06f}, {1.02f, y + 1.94f}, {0.98f, y + 2}},
                     drum % 2 == 0 ? "script" : "cartouche");
    return mesh +=
           part({{1, y}, {1.15f, y + 0.9f}, {1.7f, y + 1.5f}, {1.6f, y + 1.7f}, {0, y + 1.7f}},
                "capital");
}

Mesh goldHeap(FaceAtlas& atlas, float radius, int seed) {
    const auto height = [radius](float out) {
        return 0.5f * radius * (1 - glm::smoothstep(0.0f, 1.1f, out));
    };
    std::vector<vec2> profile;
    // From the rim inwards. The 0.02 sinks the rim of a heap of radius 1 just below the ground, so
    // no edge floats.
    for (const float out : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f})
        profile.emplace_back(out * radius, height(out) - 0.02f);
    Mesh heap = atlas.fill(bake::lathe(profile, 12), rgb(0xe09820));

    const Mesh coin = bake::lathe({{0.085f, 0}, {0.085f, 0.028f}, {0, 0.028f}}, 7);
    bake::Dice dice{seed};
    // The count grows with the area: 190 coins at radius 1, 17 at 0.3.
    for (int i = 0; i < static_cast<int>(190 * radius * radius); ++i) {
        // The root spreads the coins evenly over the area instead of crowding them in the middle;
        // some roll up to 15% past the rim.
        const float out = 1.15f * std::sqrt(dice.between(0, 1));
        // Angles from 80 to 280 degrees cover the side towards -z, so the back of the heap stays
        // bare.
        const vec3 at =
            bake::euler({0, dice.between(80, 280), 0}) * vec3{0, height(out) + 0.02f, out * radius};
        heap += atlas.fill(Mesh{coin}.rotate(dice.within({25, 90, 25})).move(at),
                           glm::mix(GOLD, rgb(0xfff2a0), dice.between(0, 1)));
    }
    return heap;
}

void addCamera(Model& scene, vec3 target, float pitch, float distance, float zoom) {
    const bake::quat aim = bake::euler({pitch, 0, 0});
    // Steps back from the pivot along the camera's own line of sight, so it looks at the pivot at
    // any pitch. A pitch of 11 and a distance of 14 lift it by 2.67.
    Node& camera = scene.add("camera_pivot", {.position = target})
                       .add("Camera", {aim * vec3{0, 0, -distance}, aim});
    camera.camera = {.zoom = zoom, .near = 2, .far = 150};
}

void publish(Job& job, const std::string& name, const std::map<std::string, Model>& entries) {
    bake::Files files;
    for (const auto& [entry, model] : entries)
        files["source/" + entry + ".zqmx"] = bake::toGlb(model);
    // Packed once; the three platforms get the same bytes.
    const bake::Bytes bundle = bake::zip(files);
    for (const char* platform : {"desktop", "ios", "android"})
        job.files["media/" + name + "_" + platform + ".qmx"] = bundle;
}

Picture framings(const Model& scene, bake::Shot shot) {
    // Camera and size set by the caller are overwritten; frame, ambient light and background are
    // kept.
    shot.camera = "Camera";
    shot.width = 960;
    shot.height = 540;
    const Picture wide = bake::render(scene, shot);
    shot.width = 720;
    Picture both{960 + 8 + 720, 540};
    both.draw(wide, 0, 0);
    both.draw(bake::render(scene, shot), 968, 0);
    return both;
}

}  // namespace content::scenes
