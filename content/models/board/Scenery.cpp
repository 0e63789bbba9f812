/*
 * Builds the ten scenery pieces and the fire that burns in one of them. Each builder shapes its
 * piece upwards from height 0, colours it through the shared atlas and passes it to mounted, which
 * adds the plinth, bakes the shading and lifts the whole. scenery runs the builders in a fixed
 * order and numbers the results. bowlFire stands apart: it paints its own picture and returns a
 * surface with its own material, placed to fit the finished bowl.
 */
#include "bake/model/Noise.h"
#include "bake/model/Occlusion.h"
#include "bake/model/Paint.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/board/Board.h"

namespace content {

using namespace bake;

namespace {

/// High enough to show above the floor that the game lays under scenery, however that tilts.
constexpr float PLINTH_TOP = 0.24f;
// Measured after mounting. fireBowl subtracts PLINTH_TOP, as mounted adds it again, while bowlFire
// uses the height as it is.
constexpr float BOWL_RIM = 0.98f;

/// Stands a piece that was built from height 0 on a plinth, and shades both.
Mesh mounted(FaceAtlas& atlas, Mesh piece, vec2 size = vec2{0.88f}, float top = PLINTH_TOP) {
    // The extra 0.4 always ends up below height 0. With a top of 0.24 the plinth is 0.64 high,
    // spans -0.64 to 0 under the piece, and after the final move spans -0.4 to 0.24.
    const float height = top + 0.4f;
    Mesh plinth = atlas.project(box({size.x, height, size.y}, 0.04f), "plinth", "granite");
    plinth.removeFaces([](vec3, vec3 normal) { return normal.y < -0.5f; });
    plinth.move({0, -height / 2, 0});
    // Occlusion comes before the two are joined, since the plinth serves here as surroundings and
    // only the piece is darkened. The sky light then falls on both.
    bakeOcclusion(piece, {.reach = 0.3f, .strength = 0.55f, .surroundings = plinth});
    bakeSkyLight(piece += plinth, 0.68f, SKY);
    return piece.move({0, top, 0});
}

/// Low, as levels line their ways with it.
Mesh rubble(FaceAtlas& atlas) {
    // Turning before moving tilts a stone about its own centre, not about the middle of the tile.
    const auto stone = [&](vec3 size, vec3 at, vec3 turn, const char* top) {
        return atlas.project(box(size, 0.035f), top, "granite").rotate(turn).move(at);
    };
    Mesh heap = stone({0.46f, 0.24f, 0.4f}, {-0.16f, 0.12f, 0.13f}, {-12, 18, 14}, "shard");
    heap += stone({0.3f, 0.22f, 0.36f}, {0.22f, 0.09f, -0.15f}, {10, -26, -16}, "granite");
    Dice dice{4};
    for (const vec2 at : {vec2{-0.26f, -0.25f}, {-0.04f, -0.28f}, {0.25f, 0.24f}}) {
        const Mesh chip = ellipsoid(vec3{dice.between(0.12f, 0.17f)}, 5).facet();
        heap +=
            atlas.fill(chip, rgb(0xa8766c)).rotate(dice.within(vec3{60})).move({at.x, 0.06f, at.y});
    }
    return mounted(atlas, heap);
}

// The profile climbs the outside to 0.72, then turns inwards and down to the axis at 0.62, which
// closes the mouth as a shallow hollow. The urn is wrapped once and copied for each size.
Mesh urns(FaceAtlas& atlas) {
    const Mesh urn = atlas.wrap(lathe({{0.11f, 0},
                                       {0.23f, 0.26f},
                                       {0.25f, 0.44f},
                                       {0.12f, 0.6f},
                                       {0.17f, 0.72f},
                                       {0.11f, 0.71f},
                                       {0, 0.62f}},
                                      10, 70),
                                "urn");
    Mesh group = Mesh{urn}.scale(1.15f).move({-0.13f, 0, 0.14f});
    group += Mesh{urn}.scale({0.8f, 0.7f, 0.8f}).move({0.23f, 0, -0.1f});
    group += Mesh{urn}.scale(0.52f).move({-0.14f, 0, -0.27f}).tint(vec3{0.85f, 1, 1});
    return mounted(atlas, group);
}

Mesh fireBowl(FaceAtlas& atlas) {
    constexpr float RIM = BOWL_RIM - PLINTH_TOP;
    Mesh piece = atlas.project(squareLathe({{0.27f, 0}, {0.17f, RIM - 0.26f}}, 0.04f), "capital");
    piece += atlas.fill(
        lathe({{0.16f, RIM - 0.28f}, {0.35f, RIM - 0.15f}, {0.4f, RIM - 0.03f}}, 10), BRONZE);
    piece += atlas.fill(lathe({{0.4f, RIM - 0.03f}, {0.41f, RIM}, {0.33f, RIM}}, 10), GOLD);
    // The soot sinks from the rim to 0.1 below it at the centre. It has the same 10 sides as the
    // bowl, so their edges meet.
    piece += atlas.fill(lathe({{0.33f, RIM}, {0, RIM - 0.1f}}, 10), SOOT);
    return mounted(atlas, piece);
}

/// A head in a striped cloth, looking along -z, with its chin at the origin.
Mesh royalHead(FaceAtlas& atlas) {
    const std::vector<vec2> cloth{{-0.2f, -0.08f}, {0.2f, -0.08f}, {0.29f, 0.06f},
                                  {0.2f, 0.36f},   {0.09f, 0.44f}, {-0.09f, 0.44f},
                                  {-0.2f, 0.36f},  {-0.29f, 0.06f}};
    Mesh head = atlas.project(extrude(cloth, 0.24f, 0.04f), "stripes");
    Mesh face = box({0.28f, 0.3f, 0.14f}, 0.04f);
    head += atlas.project(face.move({0, 0.16f, -0.12f}), "sand", "face");
    head += atlas.fill(box({0.06f, 0.14f, 0.05f}).move({0, -0.04f, -0.17f}), LAPIS);
    head += atlas.fill(box({0.05f, 0.1f, 0.05f}).move({0, 0.36f, -0.15f}), CARNELIAN);
    return head;
}

Mesh sarcophagus(FaceAtlas& atlas) {
    const std::vector<vec2> outline{{-0.82f, -0.15f}, {-0.68f, -0.27f}, {-0.3f, -0.35f},
                                    {0.82f, -0.2f},   {0.82f, 0.2f},    {-0.3f, 0.35f},
                                    {-0.68f, 0.27f},  {-0.82f, 0.15f}};
    // The outline is drawn upright; the quarter turn lays it flat, so that its thickness becomes
    // height.
    const auto layer = [&](float thickness, float bevel, float y) {
        return extrude(outline, thickness, bevel).rotate({90, 0, 0}).move({0, y, 0});
    };
    Mesh piece =
        atlas.project(layer(0.26f, 0.02f, 0.12f), "sand", "stripes").scale({0.97f, 1, 0.94f});
    piece += atlas.project(layer(0.2f, 0.07f, 0.33f), "coffin");
    // The turn lays the head on its back with the crown towards -x. The crown is 0.44 from the
    // chin, so from -0.38 it reaches -0.82, the end of the outline.
    piece += royalHead(atlas).rotate({90, -90, 0}).move({-0.38f, 0.38f, 0});
    // The game sinks this piece further than others.
    return mounted(atlas, piece, {1.9f, 0.92f}, 0.36f);
}

Mesh obelisk(FaceAtlas& atlas) {
    Mesh piece =
        atlas.project(box({0.62f, 0.2f, 0.62f}, 0.03f).move({0, 0.08f, 0}), "sand", "capital");
    piece += atlas.project(squareLathe({{0.23f, 0.18f}, {0.16f, 1.35f}}, 0.02f), "obelisk");
    piece += atlas.fill(squareLathe({{0.17f, 1.35f}, {0, 1.68f}}), GOLD);
    // The piece is turned before it is mounted, which keeps the plinth square to the tile.
    return mounted(atlas, piece.rotate({0, 12, 0}));
}

Mesh sphinx(FaceAtlas& atlas) {
    Mesh limbs = box({0.15f, 0.14f, 0.42f}, 0.04f).move({0.16f, 0.06f, -0.24f});
    limbs += box({0.15f, 0.27f, 0.32f}, 0.06f).move({0.23f, 0.12f, 0.24f});
    Mesh body = box({0.42f, 0.34f, 0.62f}, 0.08f).move({0, 0.16f, 0.12f});
    body += box({0.38f, 0.44f, 0.26f}, 0.06f).move({0, 0.24f, -0.08f});
    // Only the limbs are mirrored: they were built on the +x side alone, whereas the body already
    // straddles the middle.
    Mesh piece = atlas.project(body += limbs.mirror(), "sand");
    piece += royalHead(atlas).scale(1.1f).rotate({16, 0, 0}).move({0, 0.45f, -0.12f});
    return mounted(atlas, piece.rotate({0, 24, 0}));
}

/// A leaf folded along its rib, arching out along +z, with a notched edge.
Mesh frond(float length, float droop) {
    constexpr int STEPS = 5;
    // The rib rises at first and then bends down as t grows. A length of 0.66 with a droop of 1.1
    // puts the tip at -0.23, below its root; 0.46 with 0.55 leaves it at 0.09, above.
    const auto rib = [&](float t) { return vec3{0, (0.75f - droop * t) * t * length, t * length}; };
    Mesh leaf;
    for (int i = 0; i < STEPS; ++i) {
        const float from = static_cast<float>(i) / STEPS;
        const float to = static_cast<float>(i + 1) / STEPS;
        // One width serves both ends of a strip, at 0.6 of it near the root and in full further
        // out. The strip from 0.4 ends 0.17 wide and the next begins at about 0.09, and that jump
        // is the notch.
        const float width = 0.17f * std::sin(0.5f + from * 2.6f);
        const vec4 dark = glm::mix(rgba(0x1c6e34), rgba(0x3fa03c), from);
        const vec4 light = glm::mix(rgba(0x4aa838), rgba(0xa8dc50), from);
        leaf.addFace({{.position = rib(from), .color = light},
                      {.position = rib(to), .color = light},
                      {.position = rib(to) + vec3{width, -0.05f, 0.02f}, .color = dark},
                      {.position = rib(from) + vec3{width * 0.6f, -0.04f, 0}, .color = dark}});
    }
    return leaf.mirror();
}

Mesh palm(FaceAtlas& atlas) {
    Mesh piece =
        atlas.project(lathe({{0.3f, 0}, {0.36f, 0.2f}, {0.3f, 0.2f}}, 8, 30), "sand", "capital");
    piece += atlas.fill(disc(0.32f, 8).move({0, 0.17f, 0}), rgb(0x5a3a24));
    vec3 at{0, 0.15f, 0};
    for (int i = 0; i < 5; ++i) {
        const float lean = 4.0f * static_cast<float>(i);
        // Every segment is narrower at its foot than at its top, and 0.23 high while the next
        // starts only 0.21 further on, so they overlap without a gap.
        Mesh ring = lathe({{0.07f, 0}, {0.115f - lean * 0.0012f, 0.23f}, {0, 0.25f}}, 6);
        piece +=
            atlas.fill(ring.rotate({0, 0, -lean}).move(at), rgb(i % 2 == 0 ? 0xa8743c : 0x8e5c30));
        // Follows the lean of the segment just placed, so that the trunk curves. After the loop
        // this point is where the crown sits.
        at += euler({0, 0, -lean}) * vec3{0, 0.21f, 0};
    }
    Mesh crown = around(frond(0.66f, 1.1f), 5);
    crown += around(frond(0.46f, 0.55f), 3).rotate({0, 30, 0}).move({0, 0.03f, 0});
    bakeSkyLight(crown, 0.6f, SKY);
    // The crown has its own sky light and joins after mounting, so it isn't lit twice or darkened
    // by occlusion. It also misses the lift, so PLINTH_TOP is added by hand.
    return mounted(atlas, piece) += atlas.fill(crown.move(at + vec3{0, PLINTH_TOP, 0}), vec3{1});
}

Mesh brokenColumn(FaceAtlas& atlas) {
    Mesh piece = atlas.project(lathe({{0.4f, 0}, {0.4f, 0.1f}, {0.3f, 0.15f}}, 10, 30), "sand");
    piece += atlas.project(lathe({{0.3f, 0.15f}, {0.31f, 0.4f}}, 10, 30), "capital");
    // The extra ring at radius 0.15 gives the flat top inner vertices, without which only its edge
    // and centre could be broken up.
    Mesh shaft = lathe({{0.31f, 0.4f}, {0.28f, 0.95f}, {0.15f, 0.95f}, {0, 0.95f}}, 10);
    shaft.edit([](Vertex& vertex) {
        vec3& at = vertex.position;
        // The limit spares the lower ring at 0.4, which must keep meeting the capital. The shift
        // depends on position alone, so vertices that share a place move together and no crack
        // opens.
        if (at.y > 0.9f) at.y += at.x * 0.35f + (valueNoise(at * 9.0f) - 0.5f) * 0.24f;
    });
    return mounted(atlas, piece += atlas.project(shaft.facet(), "sand", "script"));
}

/// Its coping slopes, since a flat top would pass for a plate.
Mesh wall(FaceAtlas& atlas) {
    Mesh piece = atlas.project(squareLathe({{0.44f, -0.05f}, {0.41f, 0.4f}}, 0.03f), "mural");
    piece += atlas.project(squareLathe({{0.41f, 0.4f}, {0.47f, 0.5f}, {0.47f, 0.53f}}, 0.03f),
                           "capital");
    piece += atlas.project(squareLathe({{0.47f, 0.53f}, {0, 0.82f}}, 0.03f), "coping");
    return mounted(atlas, piece, vec2{0.94f}, 0.16f);
}

Mesh pyramid(FaceAtlas& atlas) {
    Mesh piece = atlas.project(squareLathe({{0.4f, 0}, {0.14f, 0.5f}}), "masonry");
    // The gold starts at 0.49 and 0.15 wide, just below and outside the masonry's end at 0.5 and
    // 0.14, so it covers the open top.
    piece += atlas.fill(squareLathe({{0.15f, 0.49f}, {0, 0.78f}}), GOLD);
    return mounted(atlas, piece.rotate({0, 10, 0}));
}

}  // namespace

Surface bowlFire() {
    // Tongues that repeat upwards, and beside them a strip of plain white for what does not move.
    constexpr float TONGUES = 0.875f;
    const Picture picture = paint(64, 96, [](vec2 uv) {
        if (uv.x > TONGUES) return vec4{1};
        float distance = 1;
        for (const vec2 at :
             {vec2{0.28f, 0}, {0.7f, 0.2f}, {0.46f, 0.42f}, {0.24f, 0.58f}, {0.68f, 0.76f}}) {
            // The distance wraps into -0.5 to 0.5, so a tongue that leaves one edge of the picture
            // returns at the other and scrolling shows no seam. For a tongue at 0 and a pixel at
            // 0.9 it is 0.1, not -0.9.
            const float up = (glm::fract(at.y - uv.y + 0.5f) - 0.5f) / 0.3f;
            const float across = (uv.x / TONGUES - at.x + 0.04f * std::sin(up * 4)) / 0.22f;
            // Widths shrink towards the tip: the factor is 1 at the foot and reaches 2.6 where up
            // is 1.
            const float narrowing = 1 + 1.6f * glm::smoothstep(-0.5f, 1.0f, up);
            distance = std::min(distance, glm::length(vec2{across * narrowing, up}));
        }
        // The edges of the alpha step are given in descending order, which reverses it: 0 at
        // distance 1, one half at 0.94 and opaque from 0.88 inwards.
        return vec4{glm::mix(rgb(0xfff070), rgb(0xff7814), glm::smoothstep(0.3f, 0.85f, distance)),
                    glm::smoothstep(1.0f, 0.88f, distance)};
    });

    struct Row {
        float y;
        float halfWidth;
        vec4 color;
    };
    // Joins neighbouring rows, listed from the bottom up, with two quads each. The picture's
    // vertical coordinate is the negated height, so one repeat covers one unit however the rows
    // are spaced.
    const auto card = [](const std::vector<Row>& rows, vec2 columns) {
        const auto corner = [&](const Row& row, float across) {
            return Vertex{.position = {(2 * across - 1) * row.halfWidth, row.y, 0},
                          .uv = {glm::mix(columns.x, columns.y, across), -row.y},
                          .color = row.color};
        };
        Mesh mesh;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            for (const float left : {0.0f, 0.5f}) {
                mesh.addFace({corner(rows[i], left), corner(rows[i + 1], left),
                              corner(rows[i + 1], left + 0.5f), corner(rows[i], left + 0.5f)});
            }
        }
        return mesh;
    };
    // Lies beyond TONGUES, in the white strip, so vertices with this coordinate show their own
    // colour alone and scrolling doesn't change them.
    constexpr vec2 PLAIN{0.94f};
    Mesh flames = card({{-0.1f, 0.14f, rgba(0xffa020)},
                        {0.04f, 0.27f, rgba(0xff8818)},
                        {0.22f, 0.23f, rgba(0xf85810)},
                        {0.55f, 0.02f, rgba(0xe03008, 0.3f)}},
                       PLAIN);
    // Stops 0.02 short of the white strip, so that texture filtering doesn't draw white into the
    // flames' edge.
    flames += card({{-0.1f, 0.2f, vec4{1, 1, 1, 0}},
                    {0.08f, 0.36f, vec4{1}},
                    {0.3f, 0.32f, vec4{1}},
                    {0.58f, 0.19f, rgba(0xffc080)},
                    {0.85f, 0.06f, rgba(0xff6040, 0.3f)}},
                   {0, TONGUES - 0.02f});
    Mesh fire = disc(0.31f, 8).tint(rgb(0xe8480c)).edit([=](Vertex& v) { v.uv = PLAIN; });
    // The cards lean back, away from the camera at -z, which looks down steeply and would see
    // upright ones foreshortened.
    fire += flames.scale({1, 0.82f, 1}).rotate({30, 0, 0}).move({0, 0.09f, -0.08f});

    const MaterialRef burning =
        overlayMaterial(Material::Blend::alpha, {textureFilter(texture(picture))});
    burning->name = "fire";
    return {fire.move({0, BOWL_RIM - 0.02f, 0}).weld(), burning};
}

Elements scenery(FaceAtlas& atlas) {
    Elements all;
    // The order is part of the interface: the number is the map's size before the insertion, so
    // fireBowl becomes "scenery2", the name under which modelSet looks for the bowl. A new piece
    // belongs at the end.
    for (const auto piece : {rubble, urns, fireBowl, sarcophagus, obelisk, sphinx, palm,
                             brokenColumn, wall, pyramid}) {
        const std::string name = "scenery" + std::to_string(all.size());
        all[name] = piece(atlas);
    }
    return all;
}

}  // namespace content
