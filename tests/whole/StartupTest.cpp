/*
 * Boots the whole game under varied conditions and checks that it either arrives at a working
 * screen or gives up with a message that names the cause. The cases cover platforms and GPU
 * profiles, damaged application files, strange saves, trips to the background and overlapping
 * requests for a module. Most create a game from the options of smallScreen, run it to the start
 * screen and then use the shared navigation helpers to show that it still answers. The tests with
 * damaged files work on a folder of links, so the baked application stays as it is.
 */
#include "framework/utils/TextCompress.h"
#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "platform/gpu/Context.h"
#include "support/OnlineGame.h"
#include "support/Tuning.h"
#include "whole/Navigation.h"
#include "whole/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace whole {
namespace {

namespace fs = std::filesystem;
using namespace game;
using gpu::Profile;
using testing::HasSubstr;

// The key is what Globals::platformName() must return, the value the system string from which the
// game has to work it out.
const std::map<std::string, std::string> SYSTEMS{
    {"android", "Linux"}, {"desktop", "Windows 10"}, {"ios", "iPhone OS 9.0 iPhone"}};

// Indexed by the numeric value of Profile when the tests are named, so the order here must match
// the enumeration.
constexpr std::array PROFILE_NAMES{"Extended", "Baseline", "Constrained"};

class Device : public testing::TestWithParam<std::tuple<std::string, Profile>> {};

TEST_P(Device, BootsInOrderAndShowsEveryScreen) {
    const auto& [platform, profile] = GetParam();
    auto options = smallScreen();
    options.facts->os = SYSTEMS.at(platform);
    // Refusing each better profile forces the game down to the wanted one: Constrained refuses the
    // other two, Baseline refuses Extended, and Extended refuses none. This relies on better
    // profiles having smaller values.
    for (const Profile better : {Profile::Extended, Profile::Baseline}) {
        if (better < profile) options.refusedProfiles.push_back(better);
    }
    support::OnlineGame game{options};
    game.awaitStartScreen();
    EXPECT_EQ(gpu::context().profile(), profile);
    EXPECT_EQ(Globals::platformName(), platform);

    const std::string step = "startupmanagerLoadingInfo";
    const std::vector<std::string> order{
        "startup",       "canvasReady", "PROXY_READY",      step,
        "PROXY_READY",   step,          "PROXY_READY",      step,
        "PROXY_READY",   step,          "PROXY_READY",      "preloaderAtlasLoaded",
        "assetsLoaded",  step,          "STARTUP_COMPLETE", "uiTexturesCreated",
        "activateModule"};
    std::vector<std::string> heard;
    for (const playtest::Note& note : game.notes()) {
        // Notes about products are left out, so the comparison says nothing about when they
        // arrive.
        if (!note.name.starts_with("products")) heard.push_back(note.name);
    }
    EXPECT_EQ(heard, order);
    // One body for each of the five PROXY_READY entries in the order above, the first of them
    // without content.
    EXPECT_THAT(game.bodies("PROXY_READY"),
                testing::ElementsAre("null", HasSubstr("AppSettings"), HasSubstr("GameData"),
                                     HasSubstr("PlayerInfo"), HasSubstr("Products")));

    goToMap(game);
    // Level numbers start at 1, so the count of levels is the number of the last one. That is why
    // "next" leads to the extro and not to another level.
    game.enterLevel(std::ssize(GameDataProxy::instance()->getLevelIDs()));
    winAtOnce(game);
    game.tap("next");
    game.awaitModule(ModuleName::EXTRO);
}

INSTANTIATE_TEST_SUITE_P(All, Device,
                         testing::Combine(testing::Values("android", "desktop", "ios"),
                                          testing::Values(Profile::Extended, Profile::Baseline,
                                                          Profile::Constrained)),
                         [](const auto& info) {
                             return std::get<0>(info.param) +
                                    PROFILE_NAMES[static_cast<int>(std::get<1>(info.param))];
                         });

/// A copy of the application's files to damage, and a player with progress to lose.
class DamagedFiles : public testing::Test {
protected:
    // Links each baked file into a private folder, then plays one game far enough to store a
    // result for one level. That game ends with the constructor, before a test starts its own on
    // the same data folder.
    DamagedFiles() {
        options.appDir = _folder.path / "app";
        options.dataDir = _folder.path / "data";
        for (const auto& file : fs::recursive_directory_iterator{support::bakedApp()}) {
            if (file.is_directory()) continue;
            const fs::path link =
                options.appDir / file.path().lexically_relative(support::bakedApp());
            fs::create_directories(link.parent_path());
            fs::create_symlink(file, link);
        }
        playtest::Game game{options};
        game.awaitStartScreen();
        PlayerInfoProxy::instance()->updateLevel("level01", 900, 0, 2, 10, 20);
        _deviceId = Globals::deviceUID();
    }

    /// What the game says as it gives up.
    std::string complaint() {
        const fs::path save = options.dataDir / LocalStorageProxy::TYPE_PLAYER_STATS;
        std::string message;
        {
            // The inner scope ends the game before its save is read. A game still running has no
            // exit code, which value_or turns into 0, so it fails the check just as a clean exit
            // would.
            playtest::Game game{options};
            game.runtime().advance(30);
            EXPECT_NE(game.runtime().exitCode().value_or(0), 0);
            message = game.runtime().fatalMessage();
        }
        // The save opens only with the device id noted in the constructor. The one entry in
        // levelInfo shows that the failed start has not wiped the player's progress.
        const SaveCipher cipher{_deviceId};
        const auto saved = nlohmann::json::parse(cipher.open(runtime::readFile(save).value()));
        EXPECT_EQ(saved["levelInfo"].size(), 1);
        return message;
    }

    // Swaps one file for the given content, or for nothing at all with nullopt, and returns the
    // complaint. The link is removed first so that the write makes a new file instead of reaching
    // the baked one through it. Afterwards the link is restored, so a test can call this
    // repeatedly and each damage stands alone.
    std::string complaintAbout(const std::string& file, const std::optional<Bytes>& content) {
        const fs::path path = options.appDir / file;
        fs::remove(path);
        if (content) runtime::writeFile(path, *content);
        const std::string message = complaint();
        fs::remove(path);
        fs::create_symlink(support::bakedApp() / file, path);
        return message;
    }

    runtime::Options options = smallScreen();

private:
    TemporaryFolder _folder;
    std::string _deviceId;
};

class DamagedFile : public DamagedFiles, public testing::WithParamInterface<std::string> {};

// Runs a whole start for each kind of damage. The message has to contain the file's name without
// its folder.
TEST_P(DamagedFile, EndsTheGameWithItsName) {
    const std::string& file = GetParam();
    const Bytes intact = runtime::readFile(support::bakedApp() / file).value();
    const std::map<std::string, std::optional<Bytes>> damages{
        {"missing", std::nullopt},
        {"empty", Bytes{}},
        {"junk", toBytes("junk")},
        {"cut off", Bytes{intact.begin(), intact.begin() + std::ssize(intact) / 2}},
        {"zeroed", Bytes(intact.size(), 0)}};
    for (const auto& [damage, content] : damages) {
        SCOPED_TRACE(damage);
        EXPECT_THAT(complaintAbout(file, content), HasSubstr(fs::path{file}.filename()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, DamagedFile,
    testing::Values("init.kfg", "boot", "minerva.qmx", "pictures/loader_icon.png",
                    "media/preloader/preloader-320.png", "media/preloader/preloader-320.json",
                    "media/map_colors.png", "media/sounds.zip", "media/ui/ui-320.png",
                    "media/ui/ui-320.xml", "media/vignette.png", "media/mail_en.jpg",
                    "media/collisions1_2.png", "media/android-high.qmx",
                    "media/startscene_android.qmx", "fonts/mainRegular.otf", "fonts/mainItalic.otf",
                    "fonts/fontLight.ttf", "fonts/fontRegular.ttf", "fonts/fontBold.ttf"),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so media/ui/ui-320.png becomes
        // ui_320_png. The folder is dropped, so two listed files must not share a file name, or
        // their tests would clash.
        std::string name = fs::path{info.param}.filename();
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(DamagedFiles, NeedNotHoldTheFontOfTheConsoleThatIsNeverShown) {
    for (const char* file : {"fonts/Courier.ttf", "fonts/CourierBold.ttf"})
        fs::remove(options.appDir / file);
    playtest::Game game{options};
    game.awaitStartScreen();
    EXPECT_EQ(game.runtime().fatalMessage(), "");
}

// Here the files can be read but lack something the game needs, so the message must name the
// missing thing as well. An intact bundle under another bundle's name serves as the one without
// the expected entry.
TEST_F(DamagedFiles, MissingPresetsEntriesAndProfilesAreNamedToo) {
    nlohmann::json data = support::bakedGameData();
    data["gamedata"]["globals"]["renderFeatures"].clear();
    EXPECT_THAT(complaintAbout("boot", framework::TextCompress::compressToByteArray(data.dump())),
                HasSubstr("presets"));
    EXPECT_THAT(complaintAbout("media/android-high.qmx",
                               runtime::readFile(support::bakedApp() / "minerva.qmx")),
                testing::AllOf(HasSubstr("android-high.qmx"), HasSubstr("source/models.zqmx")));

    // Refusing every profile comes last, because the options stay changed for any game started
    // after it.
    options.refusedProfiles = {Profile::Extended, Profile::Baseline, Profile::Constrained};
    EXPECT_THAT(complaint(), HasSubstr("GPU profile"));
}

TEST(OddSave, StillLeadsToAMapThatAnswers) {
    const TemporaryFolder folder;
    auto options = smallScreen();
    options.dataDir = folder.path;
    // Values far beyond what play can give: a huge level index, 40 results and a score of 1e300.
    // The other two saves are an empty object and one full of negative numbers.
    nlohmann::json tooManyResults{{"currentLevelIndex", 999}, {"lifes", 9}, {"slots", 2}};
    tooManyResults["levelInfo"] =
        std::vector(40, nlohmann::json{{"stars", 7}, {"baseScore", 1e300}});
    const auto negative = R"({"currentLevelIndex": -3, "lifes": -1, "gold": -5, "torch": -2})"_json;
    for (const nlohmann::json& save : {nlohmann::json::object(), negative, tooManyResults}) {
        SCOPED_TRACE(save.dump().substr(0, 80));
        playtest::Game game{options};
        // The save goes in after the game is created, since the proxy is reached through its
        // instance, and before the start-up runs on to the start screen. The folder is shared, so
        // each round overwrites the save of the round before.
        LocalStorageProxy::instance()->saveData(LocalStorageProxy::TYPE_PLAYER_STATS, save);
        game.awaitStartScreen();
        findWayBackToMap(game);
    }
}

/// Sends the game to the background and back after every frame of the start-up. Later each trip
/// draws a still picture, so they come only after every notification and every 20th frame.
void flicker(playtest::Game& game, const std::function<bool()>& isDone) {
    for (int frames = 0; !isDone(); ++frames) {
        // A fatal assertion leaves only this function, so the calling test carries on after it.
        ASSERT_LT(frames, 5000) << "it does not carry on: " << game.state();
        const std::size_t notes = game.notes().size();
        game.step();
        // While no module is active, each frame is followed by a trip to the background. Later a
        // frame without a new note is skipped unless its number divides by 20: frame 40 gets a
        // trip, frame 41 does not.
        if (!game.module().empty() && game.notes().size() == notes && frames % 20 != 0) continue;
        game.runtime().setActive(false);
        game.step(1000.0 / 60);
        game.runtime().setActive(true);
    }
}

TEST(Background, IsHarmlessThroughoutTheStartUpAndEachChangeOfScreen) {
    support::OnlineGame game{smallScreen()};
    // The module's name alone is not enough: the curtain must be up too, so the flicker covers the
    // whole change of screens.
    const auto flickerInto = [&](std::string_view module) {
        flicker(game, [&] { return game.module() == module && game.curtainIsUp(); });
    };
    flickerInto(ModuleName::MENU);
    game.tap("start_button");
    flickerInto(ModuleName::MAP);
    game.tap(tagOf(1));
    game.tap("play");
    flickerInto(ModuleName::GAME);
    EXPECT_TRUE(game.walk({{0, -4}}));
    game.tap("powerup_pause");
    game.tap("back_to_map");
    flickerInto(ModuleName::MAP);
    findWayBackToMap(game);
}

TEST(Background, TheWholeStartUpMayRunBehindIt) {
    // The counts move the switch to different points of the start-up. With 0 the game goes behind
    // before its first frame.
    for (const int framesInFront : {0, 3, 20, 45}) {
        SCOPED_TRACE(framesInFront);
        support::OnlineGame game{smallScreen()};
        for (int frame = 0; frame < framesInFront; ++frame)
            game.step();
        game.runtime().setActive(false);
        game.wait(200);
        game.runtime().setActive(true);
        game.awaitStartScreen();
        // Time spent in the background must not leave the stage at another frame rate.
        EXPECT_EQ(runtime::stage().frameRate(), Globals::fps());
        game.tap("start_button");
        game.until("moduleDeactivated");
    }
}

// The parameter is the screen asked for first, and the test pairs it with each of the four
// screens, so the suite covers 16 pairs. Only the game module gets a level with its request; the
// others are sent an empty reference.
class SecondRequest : public testing::TestWithParam<std::string_view> {
protected:
    static void request(std::string_view module) {
        Ref<LevelProxy> level;
        if (module == ModuleName::GAME)
            level = make<LevelProxy>("1", GameDataProxy::instance()->getLevelDataByIndex(0));
        framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE,
                                                         {module, level});
    }
};

constexpr std::array SCREENS{ModuleName::MENU, ModuleName::MAP, ModuleName::GAME,
                             ModuleName::EXTRO};

// Both requests deactivate at once, which the count shows before any further time passes. The
// activations follow later: 3.5 seconds after the first request its module is active, and one
// second later the second module has replaced it. One game serves all the pairs, so each round
// starts from the screen where the last one ended.
TEST_P(SecondRequest, DuringTheWaitRunsBothActivations) {
    const std::string_view first = GetParam();
    playtest::Game game{smallScreen()};
    game.awaitStartScreen();
    for (const std::string_view second : SCREENS) {
        SCOPED_TRACE(second);
        const std::size_t before = game.bodies("moduleDeactivated").size();
        request(first);
        game.wait(1);
        request(second);
        EXPECT_EQ(game.bodies("moduleDeactivated").size(), before + 2);
        game.wait(2.5);
        EXPECT_EQ(game.module(), first);
        game.wait(1);
        EXPECT_EQ(game.module(), second);
        game.wait(12);
    }
    findWayBackToMap(game);
}

INSTANTIATE_TEST_SUITE_P(After, SecondRequest, testing::ValuesIn(SCREENS),
                         [](const auto& info) { return std::string{info.param}; });

}  // namespace
}  // namespace whole
