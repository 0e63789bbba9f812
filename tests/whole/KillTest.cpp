// The real program, killed at every step of every save while a new player buys a slot, a life and
// gold, and then started again; also on a disk that fails chosen writes as a full one would. What
// that next start finds must be the progress before or after one whole purchase, with each
// purchase credited once and its payment report beside it, or made not at all. A start that
// credits a report left without its gold is killed at each of its own steps too. And a sale that
// the store made is credited once, with its order on the server, after any failed write and any
// kill followed by healthy starts; one that it did not make leaves nothing behind.
#include "game/model/LocalStorageProxy.h"
#include "game/model/SaveCipher.h"
#include "game/model/vo/PlayerProgressionVO.h"
#include "platform/runtime/Files.h"
#include "platform/services/Store.h"
#include "support/TestServer.h"
#include "support/Tuning.h"
#include "whole/Process.h"
#include "whole/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>

#include <deque>
#include <iostream>
#include <map>
#include <set>

namespace whole {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using game::LocalStorageProxy;

const fs::path SCRIPT = TOMBSTEP_SOURCE_DIR "/tests/play/purchases.play";
const fs::path GOLD_SALE_SCRIPT = TOMBSTEP_SOURCE_DIR "/tests/play/gold-sale.play";
const std::string STORE{services::Store::QUEUE_FILE};
const std::string REPORTS{LocalStorageProxy::TYPE_PAYMENT};
constexpr auto PATIENCE = 120s;
/// A count of writes that a full disk refuses: all that come.
constexpr int TO_THE_END = 100000;

/// The progress that the script passes through, from one tap to the next.
struct Progress {
    int lifes = 0;
    int slots = 0;
    double gold = 0;
    std::size_t spendings = 0;
    std::size_t purchases = 0;

    bool operator==(const Progress&) const = default;
    friend void PrintTo(const Progress& progress, std::ostream* out) {
        *out << fmt::format("{} lives of {}, {} gold, {} spendings, {} purchases", progress.lifes,
                            progress.slots, progress.gold, progress.spendings, progress.purchases);
    }
};
const std::vector<Progress> WHOLE{
    {7, 7, 300, 0, 0},  // a new player
    {8, 8, 200, 1, 0},  // with a slot bought
    {7, 8, 200, 1, 0},  // back from a level, a life short
    {8, 8, 180, 2, 0},  // with the life bought
    {8, 8, 280, 2, 1},  // with a pack of gold
};

/// Each save makes NAME.tmp, or fills the room NAME.room that a sale made before, and renames it
/// to NAME. This hears those steps, in order, as "+NAME.tmp", "+NAME.room" and "=NAME"; and the
/// opening and closing of a room, whether it is made or filled in place, as "(NAME.room" and
/// ")NAME.room".
class SaveWatch {
public:
    explicit SaveWatch(const fs::path& folder) : _handle(inotify_init1(IN_CLOEXEC)) {
        constexpr std::uint32_t events = IN_CREATE | IN_MOVED_TO | IN_OPEN | IN_CLOSE_WRITE;
        if (_handle < 0 || inotify_add_watch(_handle, folder.c_str(), events) < 0)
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
            const bool temporary = name.ends_with(".tmp") || name.ends_with(".room");
            if (event->mask & IN_CREATE && temporary) _steps.push_back("+" + name);
            if (name.ends_with(".room")) {
                if (event->mask & IN_OPEN) _steps.push_back("(" + name);
                if (event->mask & IN_CLOSE_WRITE) _steps.push_back(")" + name);
            }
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
    std::vector<std::string> reports;       // the transactions of the pending payment reports
    std::vector<std::string> sales;         // those that the store holds, not yet finished
};

std::optional<nlohmann::json> readSave(const fs::path& data, std::string_view type) {
    const auto device = runtime::readFile(data / "device-id");
    const auto file = runtime::readFile(data / type);
    if (!device || !file || file->empty()) return {};
    return nlohmann::json::parse(game::SaveCipher{toText(*device)}.open(*file));
}

/// The store's own purchase message, which a report quotes in its request, names the order.
std::string transactionOf(const std::string& request) {
    return nlohmann::json::parse(nlohmann::json::parse(request).at("json").get<std::string>())
        .at("orderId");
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
            found.reports.push_back(transactionOf(report.at("request")));
    }
    if (const auto queue = runtime::readFile(data / STORE)) {
        for (const auto& sale : nlohmann::json::parse(toText(*queue)))
            found.sales.push_back(sale.at("transactionId"));
    }
    return found;
}

/// The rooms and temporary files that saves left in the folder.
std::vector<std::string> leftovers(const fs::path& data) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{data}) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".room") || name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

/// Each purchase must be credited once, and be reported: pending on the disk, or answered by the
/// payment server. Each report and each order that the server took must be a purchase credited.
std::vector<std::string> faultsOf(const OnDisk& found, const std::vector<std::string>& orders) {
    const auto holds = [](const std::vector<std::string>& list, const std::string& transaction) {
        return std::ranges::count(list, transaction);
    };
    std::set<std::string> faults;
    for (const std::string& transaction : found.transactions) {
        if (holds(found.transactions, transaction) > 1) faults.insert("a purchase credited twice");
        if (!holds(found.reports, transaction) && !holds(orders, transaction))
            faults.insert("a purchase without its report");
    }
    for (const std::string& transaction : found.reports) {
        if (!holds(found.transactions, transaction)) faults.insert("a report without its purchase");
    }
    for (const std::string& transaction : orders) {
        if (!holds(found.transactions, transaction))
            faults.insert("an order that the player never got");
    }
    // A start that works delivers and finishes what the store hands it.
    if (!found.sales.empty()) faults.insert("a sale that the store still holds");
    return {faults.begin(), faults.end()};
}

/// A data folder, and an application folder whose servers cannot be reached, so that every
/// payment report stays pending; or, once `reachServer` is called, a new server for each play.
class KilledGame : public testing::Test {
protected:
    KilledGame() {
        for (const auto& entry : fs::directory_iterator{support::bakedApp()}) {
            if (entry.path().filename() != "init.kfg")
                fs::create_symlink(entry, _app.path / entry.path().filename());
        }
        useServer(UNREACHABLE);

        runtime::writeFile(_nextStart, toBytes("wait 1\n"));
    }

    void reachServer() { _reachable = true; }
    /// Whether the game reaches the server from now on; until the next play, when there is one.
    void serverAnswers(bool answers) {
        _answering = answers;
        if (_server) useServer(answers ? _server->url() : UNREACHABLE);
    }

    /// Each later play fails the writes into the data folder numbered `from` on, `count` of them,
    /// as a full disk would, or with another `error` of playtest's `--disk-error`; the next start
    /// has a disk that works again.
    void fillTheDisk(int from, int count, std::string error = "ENOSPC") {
        _fullDisk = {from, count};
        _diskError = std::move(error);
    }
    /// Later plays have a disk that takes every write.
    void mendTheDisk() { _fullDisk.reset(); }
    /// Whether the last play met the full disk.
    bool metTheFullDisk() const { return output().find(R"("refused": true)") != std::string::npos; }

    /// The script up to that line of it.
    fs::path scriptBefore(std::string_view line, const fs::path& whole = SCRIPT) const {
        const std::string script = toText(*runtime::readFile(whole));
        const fs::path part = _scratch.path / "part.play";
        runtime::writeFile(part, toBytes(script.substr(0, script.find(line))));
        return part;
    }

    /// How many writes into the data folder the script makes before that line of it; the whole
    /// script without a line.
    int writesBefore(std::string_view line, const fs::path& script = SCRIPT) {
        const auto window = std::exchange(_fullDisk, std::pair{TO_THE_END, 1});
        play(line.empty() ? script : scriptBefore(line, script));
        _fullDisk = window;
        const std::string text = output();
        int writes = 0;
        for (std::size_t at = text.find(R"({"write": )"); at != std::string::npos;
             at = text.find(R"({"write": )", at + 1)) {
            ++writes;
        }
        return writes;
    }

    std::string output() const {
        return toText(runtime::readFile(_scratch.path / "playtest.out").value_or(Bytes{}));
    }

    /// Plays a script on new saves, and kills the program at the n-th step of a save (never
    /// when n is negative). Gives the steps that it heard.
    std::vector<std::string> play(const fs::path& script, int n = -1) {
        fs::remove_all(data());
        fs::create_directories(data());
        if (_reachable) {
            _server.reset();
            _server.emplace(server::Settings::read(support::bakedApp() / "init.kfg"));
            serverAnswers(_answering);
        }
        return run(script, n);
    }

    /// Starts the game again on what the last play left, and lets it settle; or kills it at the
    /// n-th step of a save, as `play` does. Gives the steps that it heard.
    std::vector<std::string> startAgain(int n = -1) { return run(_nextStart, n); }

    fs::path data() const { return _scratch.path / "data"; }

    /// Keeps a copy of what the last play left, on the disk and on the server.
    void keepWhatIsLeft() {
        fs::remove_all(kept());
        fs::create_directories(kept());
        fs::copy(data(), kept() / "data");
        if (_server) _server->copyTo(kept() / "server");
    }
    /// Puts back what `keepWhatIsLeft` kept.
    void goBackToWhatWasKept() {
        fs::remove_all(data());
        fs::copy(kept() / "data", data());
        if (_server) _server->goBackTo(kept() / "server");
    }

    /// The transactions of the orders that the payment server has taken.
    std::vector<std::string> orders() const {
        std::vector<std::string> transactions;
        if (_server) {
            for (const auto& payment : _server->records().payments())
                transactions.push_back(transactionOf(payment.request));
        }
        return transactions;
    }

private:
    static constexpr std::string_view UNREACHABLE = "http://127.0.0.1:1";

    void useServer(std::string_view url) {
        auto settings =
            nlohmann::json::parse(toText(*runtime::readFile(support::bakedApp() / "init.kfg")));
        settings["api"] = settings["payment"]["host"] = url;
        runtime::writeFile(_app.path / "init.kfg", toBytes(settings.dump()));
    }

    fs::path kept() const { return _scratch.path / "kept"; }

    std::vector<std::string> run(const fs::path& script, int n = -1) {
        SaveWatch watch{data()};
        std::vector<std::string> command{support::bakedApp().replace_filename("playtest"),
                                         script,
                                         "--data-dir",
                                         data(),
                                         "--app-dir",
                                         _app.path};
        const bool refusing = _fullDisk && script != _nextStart;
        if (refusing) {
            for (const int number : {_fullDisk->first, _fullDisk->second})
                command.push_back(std::to_string(number));
            command.insert(command.end() - 2, "--full-disk");
            if (_diskError != "ENOSPC") command.insert(command.end(), {"--disk-error", _diskError});
        }
        Process game{command, _scratch.path / "playtest.out"};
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
                // The script's own checks fail where the disk refused a sale.
                if (refusing)
                    game.wait();
                else
                    EXPECT_EQ(game.wait(), 0) << "the script failed";
                return steps;
            }
        }
        ADD_FAILURE() << "the script took too long";
        return steps;
    }

    TemporaryFolder _app;
    TemporaryFolder _scratch;
    fs::path _nextStart = _scratch.path / "next-start.play";
    bool _reachable = false;
    bool _answering = true;
    std::optional<std::pair<int, int>> _fullDisk;
    std::string _diskError = "ENOSPC";
    std::optional<support::TestServer> _server;

protected:
    static constexpr std::string_view FIRST_PURCHASE = "\ntap head_icon";
    static constexpr std::string_view GOLD_SALE = "\ntap gold_icon";

    /// Kills the game at each step of a save from that line of the script on, starts it again,
    /// and checks and counts what each next start finds.
    void killAtEachStepAndStartAgain(std::string_view fromLine = FIRST_PURCHASE) {
        const std::vector<std::string> steps = play(SCRIPT);
        if (!_fullDisk) {
            ASSERT_EQ(read(data()).progress, WHOLE.back());
            ASSERT_THAT(faultsOf(read(data()), orders()), testing::IsEmpty());
        }
        const int first = std::ssize(play(scriptBefore(fromLine)));
        if (fromLine == FIRST_PURCHASE) {
            ASSERT_EQ(read(data()).progress, WHOLE.front());
            if (!_fullDisk) ASSERT_LT(first + 4, std::ssize(steps));
        }

        auto latest = WHOLE.begin();
        for (int n = first; n < std::ssize(steps); ++n) {
            const std::string step = play(SCRIPT, n).back();
            // A life bought but not yet paid for can look like an earlier state, so a later kill
            // must never find an earlier state than the kill before it.
            startAgainAndCheck(fmt::format("killed at {}, step {}", step, n), latest);
        }
    }

    /// Starts the game again on what the last play left, checks what that start finds against
    /// the states from `latest` on, and counts it.
    void startAgainAndCheck(const std::string& where,
                            std::vector<Progress>::const_iterator& latest) {
        const std::string left = describe(read(data()), orders());
        startAgain();
        const OnDisk found = read(data());
        const auto whole = std::find(latest, WHOLE.end(), found.progress);
        if (whole != WHOLE.end()) latest = whole;
        EXPECT_NE(whole, WHOLE.end()) << where;
        EXPECT_THAT(faultsOf(found, orders()), testing::IsEmpty()) << where;
        const std::string state =
            fmt::format("{} -> started again: {}", left, describe(found, orders()));
        std::cout << fmt::format("{:40} {}\n", where, state);
        ++_tally[state];
    }

    ~KilledGame() override {
        for (const auto& [state, count] : _tally)
            std::cout << fmt::format("{:3} starts: {}\n", count, state);
    }

private:
    std::map<std::string, int> _tally;

    static std::string describe(const OnDisk& found, const std::vector<std::string>& orders) {
        const auto whole = std::ranges::find(WHOLE, found.progress);
        std::string text =
            whole != WHOLE.end()
                ? fmt::format("state {}", whole - WHOLE.begin())
                : fmt::format("torn ({} lives of {}, {} gold, {} spendings, {} purchases)",
                              found.progress.lifes, found.progress.slots, found.progress.gold,
                              found.progress.spendings, found.progress.purchases);
        for (const std::string& fault : faultsOf(found, orders))
            text += ", " + fault;
        return text;
    }
};

TEST_F(KilledGame, CreditsEachPurchaseOnceOrNotAtAll) {
    killAtEachStepAndStartAgain();
}

TEST_F(KilledGame, CreditsEachOrderThatTheServerTookOnceOrNotAtAll) {
    reachServer();
    killAtEachStepAndStartAgain();
}

TEST_F(KilledGame, OnADiskThatFailsAnyWriteCreditsEachPurchaseOnceOrNotAtAll) {
    reachServer();
    // Each write from the first purchase on fails once, or the disk is full from it to the end;
    // a start follows.
    const int firstPurchase = writesBefore(FIRST_PURCHASE) + 1;
    for (const int count : {1, TO_THE_END}) {
        for (int from = firstPurchase;; ++from) {
            fillTheDisk(from, count);
            play(SCRIPT);
            if (!metTheFullDisk()) break;
            auto any = WHOLE.cbegin();
            startAgainAndCheck(fmt::format("writes {} to {} failed", from, from + count - 1), any);
        }
    }
}

TEST_F(KilledGame, OnADiskThatFailsAWriteOfTheGoldSaleThenKilledCreditsItOnceOrNotAtAll) {
    reachServer();
    // The gold sale's writes: its two rooms, the store's room and its queue, the report, the
    // progression, and after the server's answer the progression again or the report list, and
    // the store's queue.
    const int beforeTheGold = writesBefore(GOLD_SALE);
    for (const auto& [from, count] : {std::pair{beforeTheGold + 5, 1},
                                      {beforeTheGold + 6, 1},
                                      {beforeTheGold + 5, 3},
                                      {beforeTheGold + 6, TO_THE_END}}) {
        SCOPED_TRACE(fmt::format("writes {} to {} fail", from, from + count - 1));
        fillTheDisk(from, count);
        killAtEachStepAndStartAgain(GOLD_SALE);
    }
}

/// How the gold sale left its report on the disk without its gold, for the next start to credit.
enum class Uncredited {
    Unsent,     // killed once the report was on the disk, with no server to send it to
    MaybeSent,  // killed there, with a server that may have had it already
    Answered,   // the server answered; the progression never reached the full disk
};

TEST_F(KilledGame, KilledWhileCreditingAPendingReportCreditsItOnce) {
    reachServer();
    const int beforeTheGold = writesBefore(GOLD_SALE);
    // The step at which the gold sale's report is on the disk and its progression is not.
    const auto reportOnTheDisk = [&](bool answers) {
        serverAnswers(answers);
        const std::vector<std::string> steps = play(SCRIPT);
        const std::string report{LocalStorageProxy::TYPE_PAYMENT};
        const auto room = std::ranges::find(steps, "+" + report + ".room");
        return static_cast<int>(std::find(room, steps.end(), "=" + report) - steps.begin());
    };
    const std::map<bool, int> reportWritten{{false, reportOnTheDisk(false)},
                                            {true, reportOnTheDisk(true)}};
    const auto leave = [&](Uncredited state) {
        mendTheDisk();
        serverAnswers(state != Uncredited::Unsent);
        if (state == Uncredited::Answered) {
            fillTheDisk(beforeTheGold + 6, TO_THE_END);
            play(SCRIPT);
            mendTheDisk();
        } else {
            play(SCRIPT, reportWritten.at(state == Uncredited::MaybeSent));
        }
        const OnDisk left = read(data());
        ASSERT_EQ(left.progress, WHOLE.end()[-2]);
        ASSERT_EQ(left.reports.size(), 1u);
        if (state == Uncredited::Answered)
            ASSERT_THAT(orders(), testing::Contains(left.reports[0]));
        if (state == Uncredited::Unsent) ASSERT_THAT(orders(), testing::IsEmpty());
        // The kill came before the progression filled its room.
        if (state != Uncredited::Answered) {
            ASSERT_THAT(leftovers(data()), testing::Contains(fmt::format(
                                               "{}.room", LocalStorageProxy::TYPE_PLAYER_STATS)));
        }
    };

    struct Case {
        std::string_view what;
        Uncredited state;
        bool answers;  // whether the server answers the start that credits it
    };
    for (const auto& [what, state, answers] :
         {Case{"unsent, crediting offline", Uncredited::Unsent, false},
          {"unsent, crediting online", Uncredited::Unsent, true},
          {"maybe sent, crediting online", Uncredited::MaybeSent, true},
          {"answered, crediting offline", Uncredited::Answered, false},
          {"answered, crediting online", Uncredited::Answered, true}}) {
        leave(state);
        if (HasFatalFailure()) return;
        keepWhatIsLeft();
        for (int n = 0;; ++n) {
            goBackToWhatWasKept();
            serverAnswers(answers);
            const std::vector<std::string> steps = startAgain(n);
            const bool killed = std::ssize(steps) == n + 1;
            // The last start reaches the server, which answers each report that is left, and
            // with its gold on the disk the report goes.
            serverAnswers(true);
            auto latest = WHOLE.end() - 2;
            const std::string where =
                killed ? fmt::format("{}, killed at {}, step {}", what, steps.back(), n)
                       : fmt::format("{}, not killed", what);
            startAgainAndCheck(where, latest);
            const OnDisk found = read(data());
            EXPECT_EQ(found.progress, WHOLE.back()) << where;
            EXPECT_THAT(found.reports, testing::IsEmpty()) << where;
            EXPECT_THAT(leftovers(data()), testing::IsEmpty()) << where;
            if (!killed) break;
        }
    }
}

TEST_F(KilledGame, CreditsASaleThatTheStoreMadeOnceAfterAnyFailedWriteOrKill) {
    reachServer();
    constexpr std::string_view BUY = "\ntap button_buy";
    const int beforeTheSale = writesBefore(BUY, GOLD_SALE_SCRIPT);
    const int writes = writesBefore("", GOLD_SALE_SCRIPT);
    const int firstStep = std::ssize(play(scriptBefore(BUY, GOLD_SALE_SCRIPT)));
    const std::vector<std::string> steps = play(GOLD_SALE_SCRIPT);
    ASSERT_LT(beforeTheSale + 4, writes);
    ASSERT_LT(firstStep + 4, std::ssize(steps));

    struct Case {
        std::string error;  // every write from `from` on fails with it; or a kill at step `from`
        int from;
    };
    std::vector<Case> cases;
    for (const std::string error : {"ENOSPC", "EROFS", "EIO"}) {
        for (int from = beforeTheSale + 1; from <= writes; ++from)
            cases.push_back({error, from});
    }
    for (int step = firstStep; step < std::ssize(steps); ++step)
        cases.push_back({"", step});

    for (const auto& [error, from] : cases) {
        bool made = false;
        std::string where;
        if (error.empty()) {
            mendTheDisk();
            const std::vector<std::string> heard = play(GOLD_SALE_SCRIPT, from);
            where = fmt::format("killed at {}, step {}", heard.back(), from);
            // The kill lands a little after the step that it heard, so what the store's queue
            // holds tells. Before there was one, the report's room was filled only once the store
            // had answered.
            made = !read(data()).sales.empty() ||
                   std::ranges::count(heard, "(" + REPORTS + ".room") > 1;
        } else {
            fillTheDisk(from, TO_THE_END, error);
            play(GOLD_SALE_SCRIPT);
            const std::string out = output();
            const std::string first = fmt::format(R"({{"write": {}, "file": ")", from);
            const std::size_t found = out.find(first);
            const std::size_t at = found + first.size();
            where =
                fmt::format("{} from write {} ({})", error, from,
                            found == std::string::npos ? "no such write"
                                                       : out.substr(at, out.find('"', at) - at));
            made = out.find(fmt::format(R"("file": "{}", "refused": false)", STORE)) !=
                       std::string::npos ||
                   out.find("purchase:success") != std::string::npos;
            mendTheDisk();
        }
        for (int start = 0; start < 2; ++start)
            startAgain();
        const OnDisk found = read(data());
        const std::string outcome =
            fmt::format("{:8} {:4} gold, {} purchases, {} orders, {} reports, {} sales held",
                        made ? "made" : "not made", found.progress.gold, found.transactions.size(),
                        orders().size(), found.reports.size(), found.sales.size());
        std::cout << fmt::format("{:48} {}\n", where, outcome);
        EXPECT_EQ(found.progress.gold, made ? 400 : 300) << where;
        EXPECT_EQ(found.transactions.size(), made ? 1U : 0U) << where;
        EXPECT_EQ(orders(), found.transactions) << where;
        EXPECT_THAT(found.reports, testing::IsEmpty()) << where;
        EXPECT_THAT(found.sales, testing::IsEmpty()) << where;
        EXPECT_THAT(leftovers(data()), testing::IsEmpty()) << where;
    }
}

}  // namespace
}  // namespace whole
