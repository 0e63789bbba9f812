// The real program, killed at every step of every save while a new player buys a slot, a life and
// gold. Whatever it leaves must be the progress before or after one whole purchase, and a purchase
// that is credited must have its payment report on the disk.
#include "game/model/LocalStorageProxy.h"
#include "game/model/SaveCipher.h"
#include "game/model/vo/PlayerProgressionVO.h"
#include "platform/runtime/Files.h"
#include "support/Tuning.h"
#include "whole/Process.h"
#include "whole/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>

#include <deque>
#include <iostream>

namespace whole {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using game::LocalStorageProxy;

const fs::path SCRIPT = TOMBSTEP_SOURCE_DIR "/tests/play/purchases.play";
constexpr auto PATIENCE = 120s;

/// The progress that the script passes through, from one tap to the next.
struct Progress {
    int lifes = 0;
    int slots = 0;
    double gold = 0;
    std::size_t spendings = 0;
    std::size_t purchases = 0;

    bool operator==(const Progress&) const = default;
};
const std::vector<Progress> WHOLE{
    {7, 7, 300, 0, 0},  // a new player
    {8, 8, 200, 1, 0},  // with a slot bought
    {7, 8, 200, 1, 0},  // back from a level, a life short
    {8, 8, 180, 2, 0},  // with the life bought
    {8, 8, 280, 2, 1},  // with a pack of gold
};

/// Each save makes NAME.tmp and renames it to NAME. This hears both steps, in order, as "+NAME.tmp"
/// and "=NAME".
class SaveWatch {
public:
    explicit SaveWatch(const fs::path& folder) : _handle(inotify_init1(IN_CLOEXEC)) {
        if (_handle < 0 || inotify_add_watch(_handle, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    SaveWatch(const SaveWatch&) = delete;
    ~SaveWatch() { close(_handle); }

    /// Nothing when no step came within the time.
    std::optional<std::string> next(std::chrono::milliseconds timeout) {
        if (_steps.empty()) read(timeout);
        if (_steps.empty()) return {};
        std::string step = std::move(_steps.front());
        _steps.pop_front();
        return step;
    }

private:
    void read(std::chrono::milliseconds timeout) {
        pollfd watched{_handle, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(timeout.count())) <= 0) return;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        const ssize_t size = ::read(_handle, buffer.data(), buffer.size());
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            const std::string name = event->len > 0 ? event->name : "";
            if (event->mask & IN_MOVED_TO) _steps.push_back("=" + name);
            if (event->mask & IN_CREATE && name.ends_with(".tmp")) _steps.push_back("+" + name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }

    int _handle;
    std::deque<std::string> _steps;
};

/// What a new start of the game finds, read with the game's own readers.
struct OnDisk {
    Progress progress;
    std::vector<std::string> transactions;  // of the purchases credited
    std::vector<std::string> reports;       // the requests of the pending payment reports
};

std::optional<nlohmann::json> readSave(const fs::path& data, std::string_view type) {
    const auto device = runtime::readFile(data / "device-id");
    const auto file = runtime::readFile(data / type);
    if (!device || !file || file->empty()) return {};
    return nlohmann::json::parse(game::SaveCipher{toText(*device)}.open(*file));
}

OnDisk read(const fs::path& data) {
    OnDisk found{.progress = WHOLE.front()};
    if (const auto stored = readSave(data, LocalStorageProxy::TYPE_PLAYER_STATS)) {
        const auto progression = game::PlayerProgressionVO::fromStored(*stored);
        found.progress = {progression.lifes, progression.slots, progression.gold,
                          progression.goldSpendings.size(), progression.purchases.size()};
        for (const auto& purchase : progression.purchases)
            found.transactions.push_back(purchase.transactionId);
    }
    if (const auto stored = readSave(data, LocalStorageProxy::TYPE_PAYMENT)) {
        for (const auto& report : *stored)
            found.reports.push_back(report.at("request"));
    }
    return found;
}

/// A data folder, and an application folder whose servers cannot be reached, so that every
/// payment report stays pending.
class KilledGame : public testing::Test {
protected:
    KilledGame() {
        for (const auto& entry : fs::directory_iterator{support::bakedApp()}) {
            if (entry.path().filename() != "init.kfg")
                fs::create_symlink(entry, _app.path / entry.path().filename());
        }
        auto settings =
            nlohmann::json::parse(toText(*runtime::readFile(support::bakedApp() / "init.kfg")));
        settings["api"] = settings["payment"]["host"] = "http://127.0.0.1:1";
        runtime::writeFile(_app.path / "init.kfg", toBytes(settings.dump()));

        const std::string script = toText(*runtime::readFile(SCRIPT));
        runtime::writeFile(beforeBuying, toBytes(script.substr(0, script.find("\ntap head_icon"))));
    }

    /// Plays a script on new saves, and kills the program at the n-th step of a save (never
    /// when n is negative). Gives the steps that it heard.
    std::vector<std::string> play(const fs::path& script, int n = -1) {
        const fs::path data = _scratch.path / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        SaveWatch watch{data};
        Process game{{support::bakedApp().replace_filename("playtest"), script, "--data-dir", data,
                      "--app-dir", _app.path},
                     _scratch.path / "playtest.out"};
        std::vector<std::string> steps;
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto step = watch.next(50ms)) {
                steps.push_back(*step);
                if (std::ssize(steps) == n + 1) {
                    game.killHard();
                    return steps;
                }
            } else if (!game.isRunning()) {
                EXPECT_EQ(game.wait(), 0) << "the script failed";
                return steps;
            }
        }
        ADD_FAILURE() << "the script took too long";
        return steps;
    }

    fs::path data() const { return _scratch.path / "data"; }

private:
    TemporaryFolder _app;
    TemporaryFolder _scratch;

protected:
    /// The script up to its first purchase.
    const fs::path beforeBuying = _scratch.path / "before.play";
};

std::string describe(const Progress& progress) {
    return fmt::format("{} lives of {}, {} gold, {} spendings, {} purchases", progress.lifes,
                       progress.slots, progress.gold, progress.spendings, progress.purchases);
}

TEST_F(KilledGame, LeavesEachPurchaseWholeAndItsReportWithIt) {
    const std::vector<std::string> steps = play(SCRIPT);
    ASSERT_EQ(read(data()).progress, WHOLE.back());
    const int firstPurchase = std::ssize(play(beforeBuying));
    ASSERT_EQ(read(data()).progress, WHOLE.front());
    ASSERT_LT(firstPurchase + 4, std::ssize(steps));

    std::map<std::string, int> tally;
    auto latest = WHOLE.begin();
    for (int n = firstPurchase; n < std::ssize(steps); ++n) {
        play(SCRIPT, n);
        const OnDisk found = read(data());
        // A life bought but not yet paid for can look like an earlier state, so a later kill must
        // never find an earlier state than the kill before it.
        const auto whole = std::find(latest, WHOLE.end(), found.progress);
        if (whole != WHOLE.end()) latest = whole;
        std::string state = whole == WHOLE.end()
                                ? "torn: " + describe(found.progress)
                                : fmt::format("whole: state {}", whole - WHOLE.begin());
        EXPECT_NE(whole, WHOLE.end()) << "killed at " << steps[n] << ", step " << n;
        for (const std::string& transaction : found.transactions) {
            const bool reported =
                std::ranges::any_of(found.reports, [&](const std::string& report) {
                    return report.find(transaction) != std::string::npos;
                });
            EXPECT_TRUE(reported) << "killed at " << steps[n] << ", step " << n << ": purchase "
                                  << transaction << " has no report";
            if (!reported) state += ", a purchase without its report";
        }
        std::cout << fmt::format("step {:2} {:28} {}\n", n, steps[n], state);
        ++tally[state];
    }
    for (const auto& [state, count] : tally)
        std::cout << fmt::format("{:3} kills: {}\n", count, state);
}

}  // namespace
}  // namespace whole
