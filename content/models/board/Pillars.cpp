#include "bake/model/Occlusion.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/board/Board.h"

namespace content {

using namespace bake;

namespace {

constexpr float TOP = -0.3f;
constexpr float NECK = -0.95f;
constexpr float DRUM_HEIGHT = 1.0f;
constexpr float FOOT = -6.4f;

struct Order {
    float halfWidth;
    float chamfer;
    float twist;  ///< degrees by which the drums have slipped
    std::vector<const char*> drums;
};

Mesh pillar(FaceAtlas& atlas, const Order& order, bool pretty) {
    const float half = order.halfWidth;
    const float chamfer = pretty ? order.chamfer : 0;
    const float flare = half + 0.07f;
    Mesh mesh = atlas.project(
        squareLathe({{half, NECK}, {flare, NECK + 0.2f}, {flare, TOP}}, chamfer), "capital");
    float y = NECK;
    float twist = order.twist;
    for (const char* face : order.drums) {
        const Mesh drum = squareLathe({{half, y - DRUM_HEIGHT}, {half, y}}, chamfer);
        mesh += atlas.project(drum, face).rotate({0, pretty ? twist : 0, 0});
        y -= DRUM_HEIGHT;
        twist *= -0.9f;
    }
    mesh += atlas.project(squareLathe({{half, FOOT}, {half, y}}, chamfer), "sand");
    // It ends in black, so that the fog's colour, screened over it, leaves exactly the background.
    mesh.tint(vec3{0.7f, 0.62f, 0.68f});
    dimDownwards(mesh, NECK, -3, {0.5f, 0.48f, 0.55f});
    dimDownwards(mesh, -3, FOOT, vec3{0});
    bakeSkyLight(mesh, 0.6f, {-0.7f, 0.3f, -1});
    return mesh;
}

}  // namespace

Elements pillars(FaceAtlas& atlas, bool pretty) {
    // The first one's capital is wide enough to hide a sunken blocker.
    const Order square{0.29f, 0.04f, 0, {"cartouche", "script", "masonry", "script"}};
    const Order slipped{0.27f, 0.04f, 7, {"masonry", "cartouche", "masonry", "masonry"}};
    const Order slender{0.27f, 0.12f, 2, {"script", "capital", "cartouche", "drum"}};
    return {{"pillar1", pillar(atlas, square, pretty)},
            {"pillar2", pillar(atlas, slipped, pretty)},
            {"pillar3", pillar(atlas, slender, pretty)}};
}

}  // namespace content
