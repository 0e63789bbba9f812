/*
 * Runs the game's start-up and data proxies in a temporary folder and lets a test look at the
 * results from outside. Beginning a run writes the settings and game data as files, builds a
 * runtime on them and starts the proxies, while each notification is collected as text. Quitting
 * drops the runtime but leaves the data directory, which is how saves pass from one run to the
 * next. Waiting moves the game and the server's clock together.
 */
#pragma once

#include "framework/mvc/patterns/startup/StartupManager.h"
#include "framework/utils/TextCompress.h"
#include "game/Globals.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/AssetsProxy.h"
#include "game/model/FlurryProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/ProductsProxy.h"
#include "game/sound/AmbientSound.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Store.h"
#include "support/TestServer.h"
#include "support/Tuning.h"

#include <gtest/gtest.h>

#include <fstream>

namespace support {

/// The game's data and services without any screen, against a real server. Change the public
/// members, then `start`. Starting again is a new run of the game on the same saves.
class GameServices : public testing::Test {
protected:
    using json = nlohmann::json;

    static constexpr const char* DEVICE_ID = "test-device";
    static constexpr std::int64_t REFILL_SECONDS = 60;

    GameServices() {
        // mkdtemp writes a unique name over the X's in this string, so each test has a folder and
        // saves of its own.
        std::string folder = std::filesystem::temp_directory_path() / "tombstep-test-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
        _folder = folder;
        options.appDir = _folder / "app";
        options.dataDir = _folder / "data";
        std::filesystem::create_directories(options.appDir);
        std::filesystem::create_directories(options.dataDir);
    }

    ~GameServices() override {
        // Ends the run, with its check for uncaught errors, before its files go. Of the baked
        // assets, remove_all deletes only the links, not their targets.
        quit();
        std::filesystem::remove_all(_folder);
    }

    /// Runs the start-up until it is complete or has failed, and lets the refill check end.
    void start() {
        begin();
        // Stops on success, on an exit code or once the runtime's clock reaches 20000, and reports
        // nothing itself, so a test has to check which it was.
        while (!heard("STARTUP_COMPLETE") && !run->exitCode() && runtime::now() < 20000)
            run->step();
        run->step();
    }

    /// Only sets the start-up going.
    void begin() {
        using namespace game;
        using framework::ProxyClass;
        // The old run ends before its files are replaced. Both files are written anew, so changes
        // to settings or gameData count from the next start.
        quit();
        runtime::writeFile(options.appDir / "init.kfg", toBytes(settings.dump()));
        runtime::writeFile(options.appDir / "boot",
                           framework::TextCompress::compressToByteArray(gameData.dump()));
        run.emplace(options);
        notes.clear();
        // Listens before the proxies below are made, so that notes sent from then on are caught.
        framework::Core::getInstance()->onNotification.add([this](std::string_view name,
                                                                  std::string_view body) {
            // A body of "null" leaves just the name, as fmt ignores the unused argument. With a
            // body of 3, the entry is the name, a space and 3.
            notes.push_back(fmt::format(fmt::runtime(body == "null" ? "{}" : "{} {}"), name, body));
        });
        Globals::init(&runtime::stage(), nullptr);
        Globals::tuning() = {.colMap = 1, .colMapVariation = 2};
        Globals::setDeviceUID(DEVICE_ID);
        services::store().behaviour = store;
        make<LocalStorageProxy>();
        make<AmbientSound>();
        make<FlurryProxy>();

        std::vector list{ProxyClass::of<AppSettingsProxy>(), ProxyClass::of<GameDataProxy>(),
                         ProxyClass::of<PlayerInfoProxy>(), ProxyClass::of<ProductsProxy>()};
        if (_withAssets) list.push_back(ProxyClass::of<AssetsProxy>());
        const auto manager = make<framework::StartupManager>();
        manager->setStartUpList(list);
        manager->start();
    }

    /// Without a "deactivate", as if the game were killed.
    void quit() {
        if (!run) return;
        EXPECT_EQ(run->uncaughtErrors(), std::vector<std::string>{});
        run.reset();
    }

    /// Makes the start-up load the baked pictures, sounds and models too.
    void useBakedAssets() {
        // Call this once, before the start: create_symlink throws if the name exists already, and
        // begin reads the flag when it puts the list together.
        for (const auto& entry : std::filesystem::directory_iterator{bakedApp()}) {
            std::filesystem::create_symlink(entry, options.appDir / entry.path().filename());
        }
        _withAssets = true;
    }

    /// Game time in coarse frames. The server's clock keeps pace.
    void wait(double seconds, double frameMilliseconds = 100) {
        // Runs whole frames, so 0.25 seconds at 100 ms take three frames, or 300 ms. The server's
        // clock moves first, so a request made during the step meets the new time.
        for (double left = seconds * 1000; left > 0; left -= frameMilliseconds) {
            host.time += toInt(frameMilliseconds);
            run->step(frameMilliseconds);
        }
    }

    // Compares whole entries, so a note that came with a body is counted only if the body is given
    // too.
    std::ptrdiff_t heard(const std::string& note) const { return std::ranges::count(notes, note); }

    /// The events of analytics.jsonl, each as "name" or "name {params}".
    std::vector<std::string> events() const {
        std::vector<std::string> list;
        std::ifstream file{options.dataDir / "analytics.jsonl"};
        // A missing file gives an empty list, as the first getline fails.
        for (std::string line; std::getline(file, line);) {
            const json entry = json::parse(line);
            list.push_back(entry["event"]);
            if (!entry["params"].empty()) list.back() += " " + entry["params"].dump();
        }
        return list;
    }

    std::filesystem::path saveFile() const {
        return options.dataDir / game::LocalStorageProxy::TYPE_PLAYER_STATS;
    }
    /// What is on the disk now.
    game::PlayerProgressionVO saved() const {
        // Throws if there is no save file. The cipher is made with the same device id that begin
        // gives the game.
        const Bytes file = runtime::readFile(saveFile()).value();
        return game::PlayerProgressionVO::fromStored(
            json::parse(game::SaveCipher{DEVICE_ID}.open(file)));
    }
    void writeSave(const game::PlayerProgressionVO& progression) const {
        runtime::writeFile(saveFile(),
                           game::SaveCipher{DEVICE_ID}.seal(progression.exportData().dump()));
    }

    static game::PlayerInfoProxy& player() { return *game::PlayerInfoProxy::instance(); }

    // Declared before settings, whose initial value takes the URL, payment secret and guard
    // numbers from it, so that game and server agree.
    TestServer host;
    runtime::Options options = runtime::Options::forTests();
    services::Store::Behaviour store;
    json settings{{"api", host.url()},
                  {"media", "media/"},
                  {"flurry", json::object()},
                  {"payment", {{"host", host.url()}, {"secret", host.settings().paymentSecret}}},
                  {"guard",
                   {{"addend", host.settings().guardAddend},
                    {"multiplier", host.settings().guardMultiplier}}}};
    json gameData = gameDataDocument(json::parse(R"({"game": {
        "player": {"maxLifes": 5, "refillLifeTime": 1}, "initialGold": 300,
        "slots": {"initialValue": 5, "startPrice": 100, "priceRaise": 50},
        "tellAFriendLifesBonus": 3}})"));

    std::optional<runtime::Runtime> run;
    /// The notifications of this run, each as "name" or "name body".
    std::vector<std::string> notes;

private:
    std::filesystem::path _folder;
    bool _withAssets = false;
};

}  // namespace support
