// Every NN.level in this folder, with its miniature and its tips.
#include "bake/Bake.h"
#include "levels/Compiler.h"

namespace content {
namespace {

// Each level yields its document, a miniature derived from that document, and a text chart. The
// stem names them all, so "07.level" becomes "levels/07.json".
void compileCampaign(bake::Job& job) {
    const levels::Compiler compiler{job.source / "content"};
    nlohmann::json tips = nlohmann::json::object();
    for (const std::string& file : job.list("content/levels", ".level")) {
        const levels::CompiledLevel level = compiler.compile(job.readText(file), file);
        const std::string name = "levels/" + std::filesystem::path(file).stem().string();
        job.parts[name + ".json"] = bake::toBytes(level.document.dump());
        job.parts[name + ".thumb.json"] = bake::toBytes(levels::miniatureOf(level.document).dump());
        job.sheets[name + ".txt"] = bake::toBytes(level.chart);
        // Tips from every level end up in one object, where emplace would silently keep the first
        // of two equal keys; a clash therefore stops the bake.
        for (const auto& [key, texts] : level.strings.items()) {
            if (!tips.emplace(key, texts).second) {
                throw std::runtime_error(file + ": another level has the text " + key);
            }
        }
    }
    // Written once, after the loop, and as an empty object if no level has tips.
    job.parts["tips.json"] = bake::toBytes(tips.dump());
}

const bake::Recipe campaign{
    {.name = "levels/campaign",
     .sources = {"content/levels", "content/game/tuning.json", "tools/levels"},
     .run = compileCampaign}};

}  // namespace
}  // namespace content
