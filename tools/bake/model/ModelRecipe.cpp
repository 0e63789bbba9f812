/*
 * Registers a model's build function twice: by name in a shared map, and as a recipe that writes
 * two GLBs and, if wanted, a contact sheet. `buildModel` looks in the map, so one recipe's build
 * can call another's.
 */
#include "bake/model/ModelRecipe.h"

#include "bake/model/ContactSheet.h"
#include "bake/model/Gltf.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::function<Model(Job&)>>& builders() {
    // Made on first use, so a global recipe in another file can register at any point of start-up.
    static std::map<std::string, std::function<Model(Job&)>> byName;
    return byName;
}

/// The folder of a compiled file within the project, wherever the project was built.
fs::path projectFolder(const fs::path& file) {
    const fs::path root = (fs::path{__FILE__} / "../../../..").lexically_normal();
    return file.parent_path().lexically_relative(root);
}

}  // namespace

ModelRecipe::ModelRecipe(const std::string& name, std::function<Model(Job&)> build,
                         std::vector<std::string> sources, std::source_location where) {
    sources.emplace_back("tools/bake/model");
    sources.push_back(projectFolder(where.file_name()));
    builders()[name] = build;
    const auto run = [name, build = std::move(build)](Job& job) {
        const Model model = build(job);
        job.parts["source/" + name + ".zqmx"] = toGlb(model);
        job.parts["reduced/source/" + name + ".zqmx"] = toGlb(model, Detail::reduced);
        // `build` ran first, so a sheet it added under this name is kept.
        if (job.wantsSheets && !job.sheets.contains(name + ".png")) {
            job.sheets[name + ".png"] = turntable(model).png();
        }
    };
    recipes().push_back({.name = "source/" + name, .sources = std::move(sources), .run = run});
}

Model buildModel(const std::string& name, const Job& job) {
    const auto found = builders().find(name);
    if (found == builders().end()) throw std::runtime_error("no model is named " + name);
    // Whatever the build adds to this job is dropped with it.
    Job quiet{.source = job.source};
    return found->second(quiet);
}

}  // namespace bake
