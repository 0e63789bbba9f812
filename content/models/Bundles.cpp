#include "bake/Zip.h"

namespace bake {

namespace {

/// Packs every entry for each platform, in the two qualities that the render presets name.
void packBundles(Job& job) {
    Files high;
    Files low;
    for (const auto& [name, bytes] : job.inputs) {
        if (!name.starts_with("source/")) continue;
        const auto reduced = job.inputs.find("reduced/" + name);
        high[name] = bytes;
        low[name] = reduced == job.inputs.end() ? bytes : reduced->second;
    }
    for (const auto& [quality, bundle] : Files{{"high", zip(high)}, {"low", zip(low)}}) {
        for (const std::string platform : {"desktop", "ios", "android"}) {
            job.files["media/" + platform + "-" + quality + ".qmx"] = bundle;
        }
    }
}

const Recipe bundles{{.name = "bundles",
                      .sources = {"content/models/Bundles.cpp"},
                      .needs = {"source/"},
                      .run = packBundles}};

}  // namespace

}  // namespace bake
