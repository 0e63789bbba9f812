/*
 * Sculpts the spikes, doors, blocks, pads and statues of the traps and lists them as recipes. Each
 * sculptor works around the origin that suits how its piece is placed or turned, colours the parts
 * through the atlas and returns one mesh for prop to shade. Turns are made about the origin, so
 * swapping a rotate with a move puts a part elsewhere.
 */
#include "bake/model/Noise.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/props/Prop.h"

namespace content {

using namespace bake;

namespace {

/// The game stands them 0.05 left of the tile's centre, at scale 0.9.
Mesh spikes(FaceAtlas& atlas) {
    // Forged blades on a bronze collar, dark at the root and bright at the point, so that they read
    // as steel rather than as a box of crayons.
    Mesh spike = atlas.fill(lathe({{0.1f, -0.1f}, {0.1f, 0.16f}, {0.07f, 0.2f}}, 6), BRONZE);
    spike += atlas.fill(lathe({{0.085f, 0.18f}, {0.06f, 0.6f}, {0, 1}}, 6, 20), rgb(0xe8eef8))
                 .edit([](Vertex& vertex) {
                     // Brightness grows with height, from about 0.64 at the root, 0.18 up, to 1.25
                     // at the point. Only the blade is edited, before it joins the collar, so the
                     // bronze keeps its colour.
                     vertex.color *= vec4{vec3{0.5f + 0.75f * vertex.position.y}, 1};
                 });
    Mesh all;
    Dice dice{2};
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float z : {-1.0f, 0.0f, 1.0f}) {
            // Works on a copy, because scale, rotate and move change a mesh in place and one spike
            // serves all nine. The outer ones lean outwards by 4 degrees. The extra 0.055 undoes
            // the game's offset: 0.055 * 0.9 is about 0.05.
            all += Mesh{spike}
                       .scale({1, dice.between(0.85f, 1.05f), 1})
                       .rotate({z * 4, 0, x * -4})
                       .move({x * 0.27f + 0.055f, 0, z * 0.27f});
        }
    }
    return all;
}

/// Hinged at the origin, and lying along +x when shut.
Mesh trapDoor(FaceAtlas& atlas) {
    // Shifted by just over half its width, so that the edge starts 0.005 from the hinge and the
    // door swings about that edge.
    Mesh door =
        atlas.project(box({0.77f, 0.08f, 0.77f}, 0.015f), "door", "wood").move({0.39f, -0.05f, 0});
    for (const float z : {-0.24f, 0.24f}) {
        door += atlas.fill(tube({{0, 0, z - 0.08f, 0.04f}, {0, 0, z + 0.08f, 0.04f}}), GOLD);
    }
    return door;
}

/// Drawn at scale 0.8, and flush with the floor when 0.75 down. A destroyed one is turned upside
/// down, which brings up the rubble that hangs below it.
Mesh blocker(FaceAtlas& atlas) {
    Mesh stone = atlas.project(box({0.99f, 0.93f, 0.99f}, 0.055f), "blockerTop", "blockerSide");
    stone.move({0, 0.535f, 0}).edit([](Vertex& vertex) {
        // Catches faces within about 26 degrees of straight down, so only the underside darkens.
        // The rubble is added later and keeps its own colour.
        if (vertex.normal.y < -0.9f) vertex.color *= rgba(0x706878);
    });
    Dice dice{9};
    // Six chips in a ring, 62 degrees apart. They are centred at height 0, while the block's
    // underside is at 0.535 - 0.465 = 0.07, so their tops are buried and the rest hangs out.
    for (int i = 0; i < 6; ++i) {
        const Mesh chip = ellipsoid(vec3{dice.between(0.13f, 0.19f)}, 5).facet();
        stone += atlas.fill(chip, rgb(0xe0e4ff))
                     .rotate(dice.within(vec3{90}))
                     .move(euler({0, 62.0f * static_cast<float>(i), 0}) *
                           vec3{dice.between(0.2f, 0.34f), 0, 0});
    }
    return stone;
}

Mesh jumpPad(FaceAtlas& atlas) {
    const Mesh drum =
        lathe({{0.37f, 0.1f}, {0.44f, 0.13f}, {0.44f, 0.2f}, {0.41f, 0.23f}, {0, 0.23f}}, 14, 30);
    Mesh pad = atlas.project(drum, "padTop", "stripes");
    // The arrowhead is drawn upright and laid flat by the turn, pointing along +z. Its tip at 0.56
    // reaches past the drum's radius of 0.44, so the direction can be read.
    pad +=
        atlas
            .fill(extrude({{-0.13f, 0.41f}, {0.13f, 0.41f}, {0, 0.56f}}, 0.08f).rotate({90, 0, 0}),
                  GOLD)
            .move({0, 0.18f, 0});
    std::vector<vec4> coil;
    // 29 points at 51 degrees a step make nearly four turns, climbing from -0.5 to 28 * 0.022 -
    // 0.5 = 0.116, just inside the drum, whose lower edge is at 0.1.
    for (float step = 0; step <= 28; ++step) {
        coil.emplace_back(euler({0, step * 51, 0}) * vec3{0.24f, step * 0.022f - 0.5f, 0}, 0.035f);
    }
    return pad += atlas.fill(tube(coil, 3), BRONZE);
}

Mesh plank(FaceAtlas& atlas) {
    const std::vector<vec2> outline{{-0.115f, -0.5f}, {0.03f, -0.47f}, {0.12f, -0.51f},
                                    {0.11f, 0.1f},    {0.12f, 0.48f},  {-0.04f, 0.51f},
                                    {-0.12f, 0.47f},  {-0.1f, -0.1f}};
    // The turn lays the outline flat with its length along z, and comes before project, so the
    // wood is laid on the plank as it lies.
    return atlas.project(extrude(outline, 0.09f, 0.015f).rotate({90, 0, 0}), "wood")
        .move({0, 0.04f, 0});
}

Mesh ball(FaceAtlas& atlas) {
    // Wrapped first and turned afterwards, so the picture is tilted along with the ball.
    return atlas.wrap(ellipsoid(vec3{0.5f}, 18), "boulder").rotate({50, 0, 35});
}

/// A falcon that leans into its stoop, so that its wings and tail show from above whichever way it
/// faces. The beam leaves its beak at height 1.
Mesh falcon(FaceAtlas& atlas) {
    Mesh statue = atlas.project(
        lathe({{0.4f, -0.25f}, {0.34f, 0.2f}, {0.29f, 0.24f}, {0, 0.24f}}, 8, 30), "basalt");
    statue += atlas.wrap(tube({{0, 0.5f, -0.28f, 0.09f},
                               {0, 0.56f, -0.12f, 0.18f},
                               {0, 0.72f, 0.06f, 0.21f},
                               {0, 0.96f, 0.18f, 0.13f}},
                              8),
                         "breast");
    statue += atlas.fill(ellipsoid({0.17f, 0.16f, 0.19f}).move({0, 1.03f, 0.2f}), rgb(0xfff6e4));
    // The fourth number of each point is the thickness there. The beak starts inside the head, so
    // no seam shows, and narrows to a tip that hooks down.
    statue += atlas.fill(tube({{0, 1.02f, 0.32f, 0.085f},
                               {0, 1.03f, 0.44f, 0.065f},
                               {0, 0.99f, 0.52f, 0.04f},
                               {0, 0.88f, 0.53f, 0.005f}}),
                         rgb(0xffa010));
    const Mesh tail =
        extrude({{-0.09f, 0}, {0.09f, 0}, {0.2f, -0.32f}, {0, -0.38f}, {-0.2f, -0.32f}}, 0.05f);
    // The feathers are projected while the tail is still flat in its outline, then turned with it,
    // so they follow its slope; the wing does the same.
    statue += atlas.project(tail, "feathers").rotate({80, 0, 0}).move({0, 0.55f, -0.24f});

    const Mesh wing = extrude({{0, 0.14f},
                               {0.24f, 0.24f},
                               {0.58f, 0.1f},
                               {0.52f, -0.08f},
                               {0.43f, -0.06f},
                               {0.4f, -0.23f},
                               {0.29f, -0.18f},
                               {0.23f, -0.32f},
                               {0, -0.24f}},
                              0.06f);
    // From here on, side holds what the bird has two of, built at +x only. The 68 degrees lay the
    // wing nearly flat, and the next 4 raise its tip a little.
    Mesh side = atlas.project(wing, "feathers")
                    .rotate({68, 0, 0})
                    .rotate({0, 0, 4})
                    .move({0.12f, 0.74f, -0.02f});
    side += atlas.fill(ellipsoid({0.045f, 0.05f, 0.055f}, 6).move({0.12f, 1.08f, 0.29f}),
                       rgb(0xf01008));
    side += atlas.fill(box({0.16f, 0.03f, 0.045f}).rotate({0, 48, 22}).move({0.105f, 1.14f, 0.29f}),
                       LAPIS);
    side += atlas.fill(box({0.03f, 0.12f, 0.045f}).move({0.15f, 0.99f, 0.27f}), LAPIS);
    side += atlas.fill(box({0.07f, 0.3f, 0.07f}).move({0.09f, 0.38f, -0.02f}), BRONZE);
    // The foot's underside is at 0.27 - 0.03 = 0.24, exactly the top of the plinth. The leg
    // reaches down to 0.23 and so ends within the foot.
    side += atlas.fill(box({0.11f, 0.06f, 0.2f}).move({0.09f, 0.27f, 0.05f}), GOLD);
    // The mirror supplies the -x half. Anything on the middle line belongs in statue, or it would
    // be there twice.
    return statue += side.mirror();
}

// The cells have to hold the pictures a sculptor names: one is enough for the plank and the ball,
// while the falcon names three and keeps the default two by two. The spikes use plain fills only,
// so tiny faces do. A shadowSide of 1 leaves the ball evenly bright, so no painted shadow turns
// with it.
const ModelRecipe traps[]{
    propRecipe("spiketrap", spikes, {.cells = 1, .faceSize = 8, .shadowSide = 0.55f}),
    propRecipe("trapdoor", trapDoor),
    propRecipe("blocker", blocker, {.shadowSide = 0.75f, .turns = true}),
    propRecipe("jumppad", jumpPad, {.grain = 0.5f, .turns = true}),
    propRecipe("board", plank, {.cells = 1}),
    propRecipe("ball", ball, {.cells = 1, .faceSize = 256, .shadowSide = 1}),
    propRecipe("birdtrap", falcon, {.faceSize = 96, .shadowSide = 0.7f, .turns = true}),
};

}  // namespace

}  // namespace content
