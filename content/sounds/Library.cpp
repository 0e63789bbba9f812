#include "bake/Zip.h"
#include "bake/audio/Bank.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

using namespace bake::audio;

void packLibrary(bake::Job& job) {
    bake::Files entries;
    for (const auto& [name, bytes] : job.inputs)
        if (name.starts_with(ENTRIES)) entries[name.substr(ENTRIES.size())] = bytes;
    // Android fetches the library with the media; elsewhere it is one of the application's files.
    // Deflating would save an eighth of the size, and cost every start its time.
    job.files["media/sounds.zip"] = job.files["sounds.zip"] = bake::zip(entries, false);
}

void joinTable(bake::Job& job) {
    auto table = nlohmann::json::object();
    for (const auto& [name, bytes] : job.inputs)
        if (name.starts_with(TABLES)) table.update(nlohmann::json::parse(bytes));
    job.parts["sounds/table.json"] = bake::toBytes(table.dump());
}

const bake::Recipe library{{.name = "sounds/library",
                            .sources = {"content/sounds/Library.cpp", "tools/bake/Zip.cpp"},
                            .needs = {BANKS},
                            .run = packLibrary}};
const bake::Recipe table{{.name = "sounds/table",
                          .sources = {"content/sounds/Library.cpp"},
                          .needs = {BANKS},
                          .run = joinTable}};

}  // namespace
}  // namespace content
