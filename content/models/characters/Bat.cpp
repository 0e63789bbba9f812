#include "content/models/characters/Anatomy.h"

namespace content::characters {
namespace {

/// The game darkens it to a silhouette and draws it at a third of this size, so outline is all.
Node bat() {
    Shape wing = slab({{0, 0.2f},
                       {0.3f, 0.22f},
                       {0.7f, 0.55f},
                       {1.1f, 0.36f},
                       {1.45f, -0.1f},
                       {0.95f, -0.3f},
                       {0.5f, -0.42f},
                       {0, -0.5f}},
                      0.035f, 0.02f);
    for (const vec3 scallop :
         {vec3{1.16f, -0.32f, 0}, vec3{0.7f, -0.44f, 0}, vec3{0.26f, -0.54f, 0}})
        wing = wing.without(ball(scallop, 0.25f));

    Figure figure;
    figure.addPair({wing.turned({90, 0, 0}).turned({0, 0, 12}), 0xc8b8d8});
    figure.add(
        {blend(0.06f, {egg({0, 0, 0}, {0.19f, 0.16f, 0.36f}), ball({0, 0.05f, 0.38f}, 0.17f),
                       rod({0.09f, 0.12f, 0.42f}, {0.17f, 0.28f, 0.66f}, 0.08f, 0.02f).mirrored()}),
         Coat{0x988898}.with(ball({0.08f, 0.12f, 0.52f}, 0.05f).mirrored(), 0xffffff)});
    Node model = Cast{figure, {260, 128}}.still();
    // It flies between the camera and the board, and must not hide a tile.
    for (bake::Surface& surface : model.surfaces)
        surface.mesh.scale(0.62f);
    return model;
}

const StatueRecipe recipe{"bat", bat};

}  // namespace
}  // namespace content::characters
