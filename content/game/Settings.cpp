// init.kfg: where the game finds its server and media, and the secrets that it shares with the
// server. They are drawn once for each build tree; delete the file to get new ones.
#include "bake/Bake.h"

#include <random>

#include <nlohmann/json.hpp>

namespace content {
namespace {

using nlohmann::json;

constexpr const char* FILE_NAME = "init.kfg";
constexpr const char* LOCAL_SERVER = "http://127.0.0.1:47613";

std::string randomKey(std::size_t length) {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick{0, alphabet.size() - 1};
    std::string key;
    while (key.size() < length)
        key += alphabet[pick(device)];
    return key;
}

int randomNumber() {
    std::random_device device;
    return std::uniform_int_distribution{1000, 999999999}(device);
}

void writeSettings(bake::Job& job) {
    json settings{
        {"api", LOCAL_SERVER},
        {"media", "media/"},
        {"androidPackage", ""},
        {"flurry", {{"ios", randomKey(20)}, {"android", randomKey(20)}}},
        {"playStore", randomKey(32)},
        {"payment", {{"host", LOCAL_SERVER}, {"secret", randomKey(12)}}},
        {"guard", {{"addend", randomNumber()}, {"multiplier", randomNumber()}}},
    };
    // What an earlier bake drew stays, and so does what someone has edited since.
    if (std::filesystem::exists(job.out / FILE_NAME)) {
        const json earlier = json::parse(bake::readFile(job.out / FILE_NAME), nullptr, false);
        if (!earlier.is_object()) throw std::runtime_error("init.kfg is damaged: delete it");
        settings.merge_patch(earlier);
    }
    job.files[FILE_NAME] = bake::toBytes(settings.dump(2) + '\n');
}

const bake::Recipe settings{
    {.name = "game/settings", .sources = {__FILE__}, .run = writeSettings, .cached = false}};

}  // namespace
}  // namespace content
