// boot: the tuning, the sound table, the texts and the levels, as one compressed document.
#include "bake/Bake.h"
#include "bake/Zip.h"

#include <nettle/base64.h>
#include <nlohmann/json.hpp>

namespace content {
namespace {

using bake::Bytes;
using nlohmann::json;

constexpr std::string_view THUMB_SUFFIX = ".thumb.json";

// The JSON library's message knows only the position in the text, so the part or file name goes in
// front. Callers see a runtime_error instead of a JSON exception.
json parse(const std::string& name, const Bytes& text) {
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

json readSource(const bake::Job& job, const std::string& path) {
    return parse(path, job.read(path));
}

// Looks the part up by its exact name and throws if it is absent, so an incomplete boot document
// is not written.
json readPart(const bake::Job& job, const std::string& name) {
    const auto part = job.inputs.find(name);
    if (part == job.inputs.end()) throw std::runtime_error("no step has made " + name);
    return parse(name, part->second);
}

Bytes deflated(const json& document) {
    return bake::deflate(bake::toBytes(document.dump()));
}

// A JSON string can't hold raw deflated bytes, hence Base64. Every 3 bytes or remainder become 4
// characters with padding, so 10 packed bytes make 16. The encoder writes no terminating null, and
// the string is sized exactly.
std::string levelText(const json& level) {
    const Bytes packed = deflated(level);
    std::string text(BASE64_ENCODE_RAW_LENGTH(packed.size()), '\0');
    base64_encode_raw(text.data(), packed.size(), packed.data());
    return text;
}

/// Seconds that the tuning leaves out pay at the rate that the HUD shows.
void completeTimeBonus(json& scores) {
    json& table = scores.at("bonusTime");
    const int rate = scores.at("bonusPointsPerSecond");
    const int count = table.at("count");
    // The last second counts too: a count of 3 at a rate of 10 gives 0, 10, 20 and 30. emplace
    // leaves a key that exists alone, so the tuning's own values win.
    for (int seconds = 0; seconds <= count; ++seconds) {
        table.emplace(std::to_string(seconds), seconds * rate);
    }
}

/// The levels are played in the order of their part names.
void addLevels(const bake::Job& job, json& boot) {
    json texts = json::object();
    json campaign = json::array();
    json miniatures = json::array();
    // Both lists share one table of texts, so an id must be unique across levels and miniatures
    // together.
    const auto add = [&texts](json& list, const std::string& id, const json& level) {
        if (!texts.emplace(id, levelText(level)).second) {
            throw std::runtime_error("two levels have the id " + id);
        }
        list.push_back(id);
    };
    for (const auto& [name, text] : job.inputs) {
        if (!name.starts_with("levels/") || !name.ends_with(".json")) continue;
        // "01.thumb.json" also ends in ".json" and would otherwise be taken for a level.
        if (name.ends_with(THUMB_SUFFIX)) continue;
        const json level = parse(name, text);
        const std::string id = level.at("id");
        add(campaign, id, level);
        // Only the last extension is replaced: "levels/01.json" leads to "levels/01.thumb.json".
        add(miniatures, id + "_thumb",
            readPart(job, std::filesystem::path{name}.replace_extension(THUMB_SUFFIX)));
    }
    boot["levels"] = texts;
    boot["maps"] = {{{"name", "campaign"}, {"orderId", 0}, {"levels", campaign}},
                    {{"name", "miniatures"}, {"orderId", 1}, {"levels", miniatures}}};
}

void writeBoot(bake::Job& job) {
    json boot{{"gamedata", readSource(job, "content/game/tuning.json")},
              {"strings", readSource(job, "content/game/strings.json")}};
    // On an equal key, update lets the tip replace the text from strings.json.
    boot["strings"].update(readPart(job, "tips.json"));
    json& globals = boot["gamedata"].at("globals");
    globals["sounds"] = readPart(job, "sounds/table.json");
    completeTimeBonus(globals.at("scores"));
    addLevels(job, boot);
    job.files["boot"] = deflated(boot);
}

const bake::Recipe boot{{.name = "game/boot",
                         .sources = {"content/game"},
                         .needs = {"sounds/table", "levels/"},
                         .run = writeBoot}};

}  // namespace
}  // namespace content
