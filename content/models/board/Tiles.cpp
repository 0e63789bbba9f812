/*
 * Builds the board's tiles as meshes and returns them under their names. block() makes the body of
 * each tile, and trigger(), exit() and ballCradle() add parts of their own to one. tiles() first
 * fills the collection and then makes a single pass over it that dims the sides and bakes the sky
 * light, so a tile has to be in the collection before that pass.
 */
#include "bake/model/Occlusion.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/board/Board.h"

#include <array>

namespace content {

using namespace bake;

namespace {

constexpr float HALF = 0.51f;
constexpr float BEVEL = 0.05f;
constexpr float BOTTOM = -0.46f;

/// The sides from which each of the activators 1 to 15 may be entered.
constexpr std::array ENTRIES{"fromNorth fromEast fromSouth fromWest",
                             "fromWest",
                             "fromEast",
                             "fromNorth",
                             "fromSouth",
                             "fromSouth fromWest",
                             "fromNorth fromWest",
                             "fromNorth fromEast",
                             "fromSouth fromEast",
                             "fromSouth fromNorth fromEast",
                             "fromSouth fromNorth fromWest",
                             "fromSouth fromEast fromWest",
                             "fromNorth fromEast fromWest",
                             "fromSouth fromNorth",
                             "fromWest fromEast"};

/// A block with a dark pit of half width `hole` in it, or none.
Mesh block(FaceAtlas& atlas, const std::string& top, float hole = 0) {
    // The outline climbs the outer wall from its foot, crosses the bevel and runs inwards along
    // the top. With `hole` 0 it ends on the axis and closes the top; with 0.44 it leaves a flat
    // rim of 0.46 - 0.44 = 0.02. `hole` must stay below HALF - BEVEL, or the outline would turn
    // back on itself.
    const Mesh shape = squareLathe({{HALF - 0.03f, BOTTOM},
                                    {HALF, TILE_TOP - BEVEL},
                                    {HALF - BEVEL, TILE_TOP},
                                    {hole, TILE_TOP}},
                                   0.045f);
    Mesh mesh = atlas.project(shape, top, "tileSide");
    // The pit takes up the outline where the rim ends, so its floor is level with the foot of the
    // outer wall.
    if (hole > 0) {
        mesh += atlas.project(squareLathe({{hole, TILE_TOP}, {hole, BOTTOM}, {0, BOTTOM}}, 0.045f),
                              "darkness", "pitWall");
    }
    return mesh;
}

Mesh trigger(FaceAtlas& atlas) {
    const Mesh button = lathe({{0.36f, 0}, {0.35f, 0.04f}, {0.32f, 0.06f}, {0, 0.06f}}, 14, 30);
    return block(atlas, "triggerBed") +=
           atlas.project(button, "triggerButton", "sand").move({0, TILE_TOP, 0});
}

Mesh exit(FaceAtlas& atlas) {
    Mesh post = atlas.fill(squareLathe({{0.075f, 0}, {0.055f, 0.4f}}), rgb(0xfff4e0));
    post += atlas.fill(squareLathe({{0.075f, 0.4f}, {0, 0.56f}}), GOLD);
    // A post reaches from 0.365 to 0.515 and so overhangs the bevel, which begins at 0.46. It
    // starts at the bevel's lower edge, since on TILE_TOP its outer side would stand on air.
    return block(atlas, "exitShut") += around(post.move({0.44f, TILE_TOP - BEVEL, 0.44f}), 4);
}

/// The waiting ball lies below the floor, so its cradle is sunk as far, between four horns that say
/// "keep off".
Mesh ballCradle(FaceAtlas& atlas) {
    constexpr float BED = -0.26f;
    // Scaling puts the top at 0.7 * TILE_TOP, so that much is taken off again to bring it to BED.
    Mesh mesh = block(atlas, "cradle").scale({1, 0.7f, 1}).move({0, BED - TILE_TOP * 0.7f, 0});
    Mesh horn = atlas.project(squareLathe({{0.09f, 0}, {0.065f, 0.36f}}), "basalt");
    horn += atlas.fill(squareLathe({{0.075f, 0.36f}, {0, 0.54f}}), CARNELIAN);
    return mesh += around(horn.move({0.41f, BED - BEVEL, 0.41f}), 4);
}

}  // namespace

Mesh& dimDownwards(Mesh& mesh, float from, float to, vec3 least) {
    return mesh.edit([&](Vertex& vertex) {
        // `from` must lie above `to`, as equal heights divide by zero. With 0.05 and -0.46, a
        // vertex at -0.205 is half way down, and a `least` of 0.72 multiplies its red by 0.86.
        const float depth = glm::clamp((from - vertex.position.y) / (from - to), 0.0f, 1.0f);
        vertex.color *= vec4{glm::mix(vec3{1}, least, depth), 1};
    });
}

Elements tiles(FaceAtlas& atlas) {
    Elements all{{"tile0", block(atlas, "floor")},
                 {"tile17", ballCradle(atlas)},
                 {"tile18", trigger(atlas)},
                 {"tile20", block(atlas, "slab")},
                 {"tile21", block(atlas, "slab", 0.44f)},
                 {"tile22", block(atlas, "warningRim", 0.41f)},
                 {"tile23", block(atlas, "spikeBed")},
                 {"tile26", block(atlas, "teleporter")},
                 {"tile27", block(atlas, "slab", 0.43f)},
                 {"tile32", exit(atlas)},
                 {"tile33", block(atlas, "dais")},
                 {"tile35", block(atlas, "tutorial")}};
    // The order of ENTRIES is the numbering: index 5 becomes "tile6", entered from the south and
    // west.
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) {
        all["tile" + std::to_string(i + 1)] = block(atlas, std::string{"activator "} + ENTRIES[i]);
    }
    for (auto& [name, mesh] : all) {
        bakeSkyLight(dimDownwards(mesh, 0.05f, BOTTOM, {0.72f, 0.62f, 0.7f}), 0.6f, SKY);
    }
    return all;
}

}  // namespace content
