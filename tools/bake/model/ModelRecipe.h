#pragma once

#include "bake/model/Model.h"

#include <source_location>

namespace bake {

/// Bakes one entry of the 3D bundles, "source/NAME.zqmx", and its contact sheet "NAME.png":
///
///     const ModelRecipe ball{"ball", [](Job&) { Model model; ...; return model; }};
///
/// It is baked anew when the recipe's folder, the modelling kit or one of `sources` changes.
/// `build` may add sheets of its own to the job, or replace the usual one.
struct ModelRecipe {
    ModelRecipe(const std::string& name, std::function<Model(Job&)> build,
                std::vector<std::string> sources = {},
                std::source_location where = std::source_location::current());
};

/// Runs another recipe, for a sheet that shows several models together.
Model buildModel(const std::string& name, const Job& job);

}  // namespace bake
