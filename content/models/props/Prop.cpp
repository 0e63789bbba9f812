/*
 * Runs a sculptor and turns its mesh into a shaded model with one textured node, either at once or
 * later through a recipe.
 */
#include "content/models/props/Prop.h"

#include "bake/model/Occlusion.h"
#include "content/models/Palette.h"

namespace content {

using namespace bake;

Model prop(const Job& job, const Sculptor& sculpt, const Finish& finish) {
    FaceAtlas atlas{job, FACES, finish.cells, finish.faceSize};
    Mesh mesh = sculpt(atlas);
    bakeOcclusion(mesh, {.reach = 0.15f, .strength = 0.5f});
    bakeSkyLight(mesh, finish.shadowSide, finish.turns ? vec3{0, 1, 0} : SKY);
    Model model;
    // The texture is taken from the atlas after sculpting, because the sculptor is what puts the
    // faces into it.
    model.add("mesh", std::move(mesh),
              material({.filters = {textureFilter(atlas.texture(finish.grain))},
                        .lights = finish.lights}));
    return model;
}

ModelRecipe propRecipe(const std::string& name, const Sculptor& sculpt, const Finish& finish) {
    // Captures copies, since the recipe outlives the references passed in.
    return {name,
            [=](Job& job) { return prop(job, sculpt, finish); },
            {FACES, PALETTE, "tools/bake/picture"}};
}

}  // namespace content
