/*
 * Assembles the board's elements into models, registered in three variants that differ in face
 * size, pillar detail and fog blending. Each recipe holds its style and calls modelSet when it
 * runs, which gathers tiles, pillars and scenery over one shared atlas. The solid meshes share a
 * single material, and only the bowl's fire brings its own.
 */
#include "bake/model/ContactSheet.h"
#include "bake/model/ModelRecipe.h"
#include "content/models/Palette.h"
#include "content/models/board/Board.h"

namespace content {

using namespace bake;

namespace {

Picture elementSheet(const Model& set) {
    std::vector<Picture> portraits;
    for (const Node& element : set.children) {
        portraits.push_back(portrait(element, {.size = 240, .yaw = 0}));
    }
    return grid(portraits, 8);
}

// The lambda runs after this function has returned, so it captures name and style by value.
ModelRecipe recipe(const std::string& name, const SetStyle& style) {
    return {name,
            [=](Job& job) {
                Model set = modelSet(job, style);
                if (job.wantsSheets) job.sheets[name + ".png"] = elementSheet(set).png();
                return set;
            },
            {FACES, PALETTE, "tools/bake/picture"}};
}

// Without the scene's fog, the fake fog has to replace the pillars' colour by itself.
const ModelRecipe full = recipe("models", {});
const ModelRecipe fogless = recipe("models2", {.faceSize = 64, .fakeFog = Filter::Blend::normal});
const ModelRecipe plain =
    recipe("models3", {.faceSize = 64, .prettyPillars = false, .fakeFog = Filter::Blend::normal});

}  // namespace

Model modelSet(const Job& job, const SetStyle& style) {
    FaceAtlas atlas{job, FACES, 7, style.faceSize};
    Elements elements = tiles(atlas);
    // merge moves only entries whose names are still free; a duplicate would stay behind in the
    // temporary map and vanish with it.
    elements.merge(pillars(atlas, style.prettyPillars));
    elements.merge(scenery(atlas));

    const Filter fakeFog{.type = Filter::Type::fakeFog,
                         .color = rgb(0x433ecf),
                         .blend = style.fakeFog,
                         .top = -0.7f,
                         .bottom = -6.5f};
    Filter faces = textureFilter(atlas.texture());
    faces.repeat = false;  // wrapping round is dear on a software GPU, and this fills the screen
    const MaterialRef stone = material({.filters = {faces, fakeFog}});
    Model set;
    for (auto& [name, mesh] : elements)
        set.add(name, std::move(mesh), stone);
    // The fire can be attached only once the loop has added "scenery2", and it goes in as a
    // further surface because its material differs.
    set.find("scenery2").surfaces.push_back(bowlFire());
    return set;
}

}  // namespace content
