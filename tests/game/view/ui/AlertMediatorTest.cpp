// The device's troubles that the player must hear of: saves and links.
#include "game/Globals.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/Localize.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/SaveCipher.h"
#include "game/view/ui/AlertPanel.h"
#include "game/view/ui/Fader.h"
#include "game/view/ui/InfoPanel.h"
#include "platform/runtime/Files.h"
#include "support/Interface.h"
#include "support/Level.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

// The same text goes into the device-id file and into the cipher that seals the saves. A test that
// alters the file afterwards therefore leaves saves that are whole in themselves but that the game
// cannot open.
constexpr std::string_view DEVICE_ID = "0123456789abcdef0123456789abcdef";

/// A data folder made ready, or spoilt, before the game starts.
class DataFolder {
public:
    DataFolder() {
        std::string name = fs::temp_directory_path() / "tombstep-alerts-XXXXXX";
        // mkdtemp writes the folder's real name over the six X's in place, so path may be taken
        // from the string only after the call.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        path = name;
    }
    // The destructor deletes the folder, so a copy going out of scope would take it away from
    // under the first.
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() { fs::remove_all(path); }

    // The game plays in this folder, so the DataFolder has to be declared before the game and
    // outlive it.
    runtime::Options options(const std::string& language = "en") const {
        auto options = runtime::Options::forTests();
        options.dataDir = path;
        options.facts->language = language;
        return options;
    }

    /// A player with gold to lose, on this device.
    void addPlayer() const {
        runtime::writeFile(path / "device-id", toBytes(DEVICE_ID));
        // The 999 gold marks the stored progress: a test that finds it again knows that this save
        // was read.
        const std::string text =
            PlayerProgressionVO{.lifes = 5, .slots = 5, .gold = 999}.exportData().dump();
        const SaveCipher cipher{std::string(DEVICE_ID)};
        runtime::writeFile(save(), cipher.seal(text));
        // Sealed with the same cipher as the progression, so that a spoilt device id makes both
        // documents unreadable at once.
        runtime::writeFile(path / LocalStorageProxy::TYPE_PAYMENT, cipher.seal("[]"));
    }
    /// Every save of the progression fails: a folder stands where its new file would go.
    void blockSaves() const { fs::create_directory(save().string() + ".tmp"); }
    // Removes the folder only while it is empty, which it is as blockSaves makes it; with anything
    // inside, the call would throw.
    void unblockSaves() const { fs::remove(save().string() + ".tmp"); }

    fs::path save() const { return path / LocalStorageProxy::TYPE_PLAYER_STATS; }

    fs::path path;
};

/// Counts the frames on which an alert showed under the curtain.
/// Counts the frames in which the alert stands unanswered while the curtain is on the stage. One
/// that was answered takes no touches as it slides away, over a curtain that a tap beneath it may
/// have dropped.
void watchCurtain(playtest::Game& game, const std::string& alert, int& hidden) {
    // The alert's name is copied because the handler outlives this call. The counter is held by
    // reference, so it must still exist at every step that the game takes.
    game.onStep.add([&game, alert, &hidden] {
        if (!Fader::isOnStage() || !game.shows(alert)) return;
        const auto alerts = support::shown<AlertPanel>(*Globals::scene2D());
        // Several alerts in one frame still count once.
        if (std::ranges::any_of(alerts, &AlertPanel::touchable)) ++hidden;
    });
}

std::string unreadableText(const std::string& key, const std::string& files) {
    std::string text = Localize::apply(key, true);
    // The 6 is the length of #FILE#. A text without that placeholder makes replace throw, which
    // fails the test instead of comparing a message that names no file.
    return text.replace(text.find("#FILE#"), 6, files);
}

// Each round spoils nothing but the device id, starts a game on the folder and expects one alert
// for both documents, the old save kept aside unchanged, and a way on to the map. A round whose
// damage does no harm expects the old progress and no alert.
TEST(SaveAlert, AnUnreadableSaveIsToldOnTheStartScreenNamingWhereItIsKept) {
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        // False only for the added line break, which the game has to put up with.
        bool lost = true;
    };
    const auto write = [](std::string text) {
        return [text](const fs::path& id) { runtime::writeFile(id, toBytes(text)); };
    };
    std::string changed{DEVICE_ID};
    // Gives 01234x6789 and so on: the length stays right, and only the sixth character differs.
    changed[5] = 'x';
    const Damage damages[] = {
        {"missing", [](const fs::path& id) { fs::remove(id); }},
        {"empty", write("")},
        {"cut short", write(std::string(DEVICE_ID.substr(0, 7)))},
        {"a letter changed", write(changed)},
        {"text added", write(std::string(DEVICE_ID) + "0")},
        {"a folder",
         [](const fs::path& id) {
             // A folder cannot be made where a file of that name stands, so the file goes first.
             fs::remove(id);
             fs::create_directory(id);
         }},
        {"a line break added", write(std::string(DEVICE_ID) + "\n"), false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const DataFolder data;
        data.addPlayer();
        damage.spoil(data.path / "device-id");
        // Read before the game starts, since the game moves the file aside; the copy is compared
        // with this byte for byte.
        const Bytes before = runtime::readFile(data.save()).value();

        playtest::Game game{data.options()};
        int hidden = 0;
        // Attached before the start screen is awaited, so that the frames of the start count too.
        watchCurtain(game, "save_unreadable", hidden);
        game.awaitStartScreen();
        if (!damage.lost) {
            // An alert that stays away can only be shown by waiting; it would have had these two
            // seconds to come.
            game.wait(2);
            EXPECT_FALSE(game.shows("save_unreadable"));
            EXPECT_EQ(PlayerInfoProxy::instance()->progression().gold, 999);
            continue;
        }
        // Both documents are lost with the device id, and one alert names both.
        const std::string aside =
            fmt::format("{}.unreadable-1", LocalStorageProxy::TYPE_PLAYER_STATS);
        const std::string asideReports =
            fmt::format("{}.unreadable-1", LocalStorageProxy::TYPE_PAYMENT);
        game.waitFor(
            fmt::format("the alert of a device id {}", damage.name),
            [&] {
                return game.shows(unreadableText("info_progress_reports_unreadable",
                                                 aside + "\n" + asideReports));
            },
            3);
        EXPECT_EQ(runtime::readFile(data.path / aside), before);
        EXPECT_EQ(hidden, 0);
        game.tap("ok");
        game.wait(2);
        EXPECT_FALSE(game.shows("save_unreadable")) << "told once";
        game.tap("start_button");
        game.awaitModule(ModuleName::MAP);
    }
}

/// The progress is whole, so the alert speaks of the purchases alone.
TEST(SaveAlert, DamagedPaymentReportsAloneAreToldAsThePurchasesRecord) {
    const DataFolder data;
    data.addPlayer();
    // Plain text that was never sealed. The device id stays right, so the progression beside it
    // still opens.
    runtime::writeFile(data.path / LocalStorageProxy::TYPE_PAYMENT, toBytes("scratched"));
    playtest::Game game{data.options()};
    game.awaitStartScreen();
    const std::string aside = fmt::format("{}.unreadable-1", LocalStorageProxy::TYPE_PAYMENT);
    game.waitFor(
        "the alert", [&] { return game.shows(unreadableText("info_reports_unreadable", aside)); },
        3);
    EXPECT_EQ(PlayerInfoProxy::instance()->progression().gold, 999);
}

// Both troubles exist before the game starts: a device id that does not match, and a folder in the
// way of every new save. The alerts must come one after the other, the second only once the first
// is answered.
TEST(SaveAlert, SavesThatFailFromTheStartAreToldOnceTheCurtainIsUpAfterTheUnreadableOne) {
    for (const std::string language : {"en", "de"}) {
        const DataFolder data;
        data.addPlayer();
        runtime::writeFile(data.path / "device-id", toBytes("another"));
        data.blockSaves();
        playtest::Game game{data.options(language)};
        int hidden = 0;
        watchCurtain(game, "save_error", hidden);
        game.awaitStartScreen();

        game.waitFor("the first alert", [&] { return game.shows("save_unreadable"); }, 3);
        EXPECT_FALSE(game.shows("save_error"));
        game.tap("ok");
        game.waitFor("the second alert", [&] { return game.shows("info_save_error"); }, 3);
        EXPECT_FALSE(game.shows("save_unreadable"));
        game.tap("ok");
        game.tap("start_button");
        game.awaitModule(ModuleName::MAP);
        EXPECT_FALSE(game.shows("save_error")) << "the saves on the way failed in the same spell";
        EXPECT_EQ(hidden, 0);
        // One report for the whole spell, however many saves failed between the start and the map.
        EXPECT_EQ(game.bodies("saveFailed").size(), 1U);
    }
}

TEST(SaveAlert, InALevelTheAlertPausesPlayUntilOK) {
    const DataFolder data;
    support::Level level{"S . . .", "", "", data.options()};
    ASSERT_TRUE(level.play().isPlaying());
    // Blocked only once play is on, so that the failure falls into the level and not into its
    // start.
    data.blockSaves();
    PlayerInfoProxy::instance()->save();
    level.waitFor("the alert", [&] { return level.shows("info_save_error"); }, 1);
    EXPECT_TRUE(Globals::isPaused());
    // A change to the progress while saves still fail must not bring the alert back after OK.
    PlayerInfoProxy::instance()->addLife(-1);
    level.tap("ok");
    level.wait(1);
    EXPECT_FALSE(Globals::isPaused());
    EXPECT_FALSE(level.shows("info_save_error")) << "the spell goes on";

    // A save that succeeds ends the spell, so the failure after it is a new one and is told again.
    // The save between unblocking and blocking is what makes the difference.
    data.unblockSaves();
    PlayerInfoProxy::instance()->save();
    data.blockSaves();
    PlayerInfoProxy::instance()->save();
    level.waitFor("a second alert", [&] { return level.shows("info_save_error"); }, 1);
    level.tap("ok");
    level.wait(1);
    EXPECT_TRUE(level.walk({{2, 0}})) << "play goes on";
}

/// Opens links with a program of this name, on a PATH of one folder.
class LinkOpener {
public:
    explicit LinkOpener(const std::optional<std::string>& script) {
        if (script) {
            // The stream is a temporary and closes at the end of the statement, so the script is
            // written out before it is made executable. It needs nothing from PATH: the shell is
            // named in full, and exit is built into it.
            std::ofstream{folder.path / "opener"} << "#!/bin/sh\n" << *script << "\n";
            fs::permissions(folder.path / "opener", fs::perms::owner_all);
        }
        _path = std::getenv("PATH");
        // The environment belongs to the whole process, so only one opener may be alive at a time;
        // the destructor puts the old PATH back before the folder is deleted.
        setenv("PATH", folder.path.c_str(), 1);
    }
    ~LinkOpener() { setenv("PATH", _path.c_str(), 1); }

    runtime::Options options() const {
        auto options = folder.options();
        options.linkOpener = "opener";
        return options;
    }

    DataFolder folder;

private:
    std::string _path;
};

TEST(LinkAlert, ALinkThatCannotOpenIsToldAboveTheInformationPanel) {
    // No program at all, one that reports failure, and one that reports success; only the last
    // must stay without an alert.
    const std::pair<std::optional<std::string>, bool> openers[] = {
        {std::nullopt, true}, {"exit 3", true}, {"exit 0", false}};
    for (const auto& [script, fails] : openers) {
        SCOPED_TRACE(script.value_or("none"));
        const LinkOpener opener{script};
        playtest::Game game{opener.options()};
        game.awaitStartScreen();
        make<InfoPanel>()->open();
        game.tap("imprint_butt");
        if (fails) {
            game.waitFor("the alert", [&] { return game.shows("info_link_error"); }, 10);
            game.tap("ok");
        } else {
            game.wait(3);
            EXPECT_FALSE(game.shows("info_link_error"));
        }
        game.wait(1);
        EXPECT_FALSE(game.shows("info_link_error"));
        // The OK lies above the panel, and tapping it must neither close the panel nor leave the
        // menu.
        EXPECT_TRUE(game.shows("privacy_butt")) << "the panel stays open";
        EXPECT_EQ(game.module(), ModuleName::MENU);
    }
}

}  // namespace
}  // namespace game
