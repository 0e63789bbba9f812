#include "bake/model/ModelRecipe.h"

#include "bake/model/ContactSheet.h"
#include "bake/model/Gltf.h"

namespace bake {

ModelRecipe::ModelRecipe(const std::string& name, std::function<Model(Job&)> build,
                         std::vector<std::string> sources, std::source_location where) {
    sources.emplace_back("tools/bake/model");
    sources.push_back(std::filesystem::path{where.file_name()}.parent_path());
    const auto run = [name, build = std::move(build)](Job& job) {
        const Model model = build(job);
        job.parts["source/" + name + ".zqmx"] = toGlb(model);
        if (job.wantsSheets && !job.sheets.contains(name + ".png")) {
            job.sheets[name + ".png"] = turntable(model).png();
        }
    };
    recipes().push_back({.name = "source/" + name, .sources = std::move(sources), .run = run});
}

}  // namespace bake
