/*
 * Checks that progress on disk survives what can go wrong around it: a kill in the middle of a
 * save, a full disk, damaged bytes, a document that grows too large. Tests start the game through
 * the shared fixture, change the progression in memory, call save and compare with saved(), which
 * reads the disk. A new player has 300 gold, so that number shows that the old or default progress
 * is in place, and another one that a save got through. File limits, signal handlers and the
 * forked child belong to the whole process, so they are put back or reaped before the next check.
 */
#include "support/GameServices.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using LocalStorageTest = support::GameServices;

/// Runs tools/save-tool, which shares neither code nor cipher library with the game.
std::string saveTool(const std::string& arguments) {
    // popen runs a shell, so arguments may hold a redirection such as "< file", and a path with
    // spaces would be split.
    FILE* pipe = popen((TOMBSTEP_SOURCE_DIR "/tools/save-tool " + arguments).c_str(), "r");
    std::string output;
    // The character stays an int until it is compared, since a byte of 255 held in a char could be
    // taken for EOF.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0);
    return output;
}

/// Runs `work` in a copy of this process, and kills that as it enters or leaves a system call for
/// the n-th time. False when it finished first.
bool killAtStep(int n, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // The child stops itself before the work starts, so the parent's first waitpid finds it
        // stopped at step 0. If tracing is not permitted the work runs to its end, no outcome is
        // gathered, and the calling test fails.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) raise(SIGSTOP);
        work();
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run twice.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    for (int step = 0; step < n && WIFSTOPPED(status); ++step) {
        // Lets the child run to its next entry to or exit from a system call. Files change only
        // through such calls, so these stops cover the states that a kill can leave on disk.
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
    }
    if (!WIFSTOPPED(status)) return false;
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it cannot touch the save while the parent
    // reads it.
    waitpid(child, &status, 0);
    return true;
}

TEST_F(LocalStorageTest, SharesItsSavesWithASeparateTool) {
    json progress = json::parse(R"({"currentLevelIndex": 1, "lifes": 6, "slots": 6,
        "lifeRefillStartTime": -1, "mapSeed": 5001, "torch": 1, "scarab": 2, "hourglass": 3,
        "camouflage": 4, "smallMummy": 5, "soundOn": false, "musicOn": true, "nameChanged": true,
        "friendsInvited": false, "gold": 1234,
        "levelInfo": [{"id": "größe", "baseScore": 700, "timeBonus": 300, "stars": 2,
                       "remainingTime": 15, "playedTime": 45, "got3StarsBonus": true}],
        "purchases": [{"productId": "p", "quantity": 1, "transactionId": "t",
                       "transactionReceipt": "r", "signature": "s", "transactionDate": "d"}],
        "goldSpendings": [{"type": "slot", "amount": 100, "date": "yesterday"}]})");
    const std::string text = options.dataDir / "progress.json";
    runtime::writeFile(text, toBytes(progress.dump(1)));
    saveTool(fmt::format("write {} {} < {}", DEVICE_ID, saveFile().string(), text));

    start();
    EXPECT_EQ(player().progression().smallMummy, 5);
    EXPECT_EQ(player().getPlayedLevels().at(0).totalScore(), 1000);
    // Sets the game and the expected document to 99 together; the comparison below then also shows
    // that the other fields pass through load and save unchanged.
    player().progression().gold = progress["gold"] = 99;
    player().save();
    EXPECT_EQ(json::parse(saveTool(fmt::format("read {} {}", DEVICE_ID, saveFile().string()))),
              progress);

    // Between them these give keys of each length of partial Base64 group.
    for (const char* device : {"desktop", "Gerät-😀", "c", "tablet"}) {
        // The names take 7, 11, 1 and 6 bytes in UTF-8, which leaves 1, 2, 1 and 0 bytes after
        // whole groups of three.
        runtime::writeFile(text, SaveCipher{device}.seal("123456"));
        EXPECT_EQ(saveTool(fmt::format("read {} {}", device, text)), "123456") << device;
    }
}

TEST_F(LocalStorageTest, AKillAtAnyStepOfASaveLeavesTheOldOrTheNewProgress) {
    host.stop();  // its threads would not survive the fork
    start();
    std::set<double> outcomes;
    // Runs in the forked child, so the 999 gold stays there and the parent keeps 300 in memory.
    const auto earnAndSave = [] {
        player().progression().gold = 999;
        player().save();
    };
    // Each round kills one step later, until the work finishes first and killAtStep returns false.
    for (int step = 0; killAtStep(step, earnAndSave); ++step) {
        outcomes.insert(saved().gold);
        // Writes the parent's 300 again, so that the next child starts from the old progress even
        // if this one had completed its save.
        player().save();
    }
    // Both values must turn up: without 999 the kills would all have come too early, and any third
    // value would mean a torn file.
    EXPECT_EQ(outcomes, (std::set<double>{300, 999}));
}

TEST_F(LocalStorageTest, ANotificationsSavesReachTheDiskTogetherWhenItEnds) {
    start();
    constexpr framework::NotificationName<> EARN{"earn"};
    std::vector<double> seen;
    framework::Core::getInstance()->addNotificationListener(EARN, [&] {
        for (const double gold : {400, 500}) {
            player().progression().gold = gold;
            player().save();
            seen.push_back(saved().gold);
        }
        // loadData already returns the 500 that waits to be written, while the file still holds
        // 300; readers do not see stale progress during a notification.
        const auto read = LocalStorageProxy::instance()->loadData(saveFile().filename().string());
        seen.push_back(read->at("gold"));
    });
    framework::Core::getInstance()->sendNotification(EARN);
    EXPECT_EQ(seen, (std::vector<double>{300, 300, 500}));
    EXPECT_EQ(saved().gold, 500);

    // Going away does not wait, in case the game ends there.
    constexpr framework::NotificationName<> LEAVE{"leave"};
    framework::Core::getInstance()->addNotificationListener(LEAVE, [&] {
        player().progression().gold = 600;
        run->setActive(false);
        seen.push_back(saved().gold);
    });
    framework::Core::getInstance()->sendNotification(LEAVE);
    EXPECT_EQ(seen.back(), 600);
}

TEST_F(LocalStorageTest, AFullDiskOrAnOversizedDocumentLeavesThePreviousSave) {
    start();
    player().progression().gold = 999;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit. The hard one stays, so the process may raise the limit again
    // without special rights.
    const rlimit tiny{100, limit.rlim_max};
    // SIGXFSZ ends the process by default; when it is ignored, the write that crosses the limit
    // returns an error for the game to handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tiny);
    player().save();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Cannot write"));

    // As JSON the string gains two quotes and takes 65536 bytes, one more than the 65535 that a
    // save may hold.
    EXPECT_FALSE(LocalStorageProxy::instance()->saveData(LocalStorageProxy::TYPE_PLAYER_STATS,
                                                         std::string(65534, 'x')));
    EXPECT_EQ(saved().gold, 300);
}

/// Ways for every save to fail that hold for root too.
struct Breakage {
    const char* name;
    // The two belong together: mend undoes breakIt, and has to run before the test does anything
    // else that writes files.
    std::function<void(const std::filesystem::path& save)> breakIt, mend;
};

const Breakage BREAKAGES[] = {
    // A folder where the temporary file should go cannot be opened for writing.
    {"no room for the new file",
     [](const auto& save) { std::filesystem::create_directory(save.string() + ".tmp"); },
     [](const auto& save) { std::filesystem::remove(save.string() + ".tmp"); }},
    // As a full disk behaves: the write stops short.
    {"a full disk",
     [](const auto&) {
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = 100;
         setrlimit(RLIMIT_FSIZE, &limit);
     },
     [](const auto&) {
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         setrlimit(RLIMIT_FSIZE, &limit);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
};

TEST_F(LocalStorageTest, AFailingSaveIsToldOnceASpellAndKeepsTheOldSave) {
    for (const Breakage& breakage : BREAKAGES) {
        SCOPED_TRACE(breakage.name);
        writeSave({.lifes = 5, .slots = 5, .gold = 300});
        start();
        // Broken only for the save itself: the test's server shares the process.
        const auto saveBroken = [&](int gold) {
            // The new amount stays in memory when the save fails, so a later save can still bring
            // it to disk.
            player().progression().gold = gold;
            breakage.breakIt(saveFile());
            player().save();
            breakage.mend(saveFile());
        };
        for (const int gold : {400, 500, 600})
            saveBroken(gold);
        // Counted from the latest start: the second breakage expects 1 again although the first
        // ended at 2.
        EXPECT_EQ(heard("saveFailed"), 1);
        EXPECT_EQ(saved().gold, 300);

        // Nothing has changed since the failure; this save writes the 600 still held in memory and
        // ends the spell.
        player().save();
        EXPECT_EQ(saved().gold, 600);
        EXPECT_EQ(heard("saveFailed"), 1) << "a good save says nothing";
        saveBroken(700);
        saveBroken(800);
        EXPECT_EQ(heard("saveFailed"), 2) << "a new spell of failures is told again";
    }
}

TEST_F(LocalStorageTest, AnUnreadableSaveCountsAsAbsentAndIsSetAside) {
    const std::string text = PlayerProgressionVO{.gold = 999}.exportData().dump();
    const Bytes good = SaveCipher{DEVICE_ID}.seal(text);
    Bytes changed = good;
    changed[40] ^= 1U;
    // Four kinds of damage: a byte missing at the end, one bit flipped, sealed for another device,
    // and a correctly sealed text that is not valid JSON. The last one shows that decryption alone
    // does not make a save readable.
    const std::vector<Bytes> damaged{Bytes(good.begin(), good.end() - 1), changed,
                                     SaveCipher{"another"}.seal(text),
                                     SaveCipher{DEVICE_ID}.seal("{")};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        runtime::writeFile(saveFile(), damaged[i]);
        start();
        EXPECT_EQ(saved().gold, 300);
        // The number rises with each unreadable save, so an earlier copy is not overwritten.
        const std::string aside = fmt::format("{}.unreadable-{}", saveFile().string(), i + 1);
        EXPECT_EQ(runtime::readFile(aside), damaged[i]);
        EXPECT_THAT(notes, Contains(fmt::format(R"(saveUnreadable "{}")",
                                                std::filesystem::path(aside).filename().string()))
                               .Times(1));
    }
    // Each damaged save leads to a fresh player, and that is reported as an install.
    EXPECT_THAT(events(), Contains("install").Times(4));
}

TEST_F(LocalStorageTest, NothingIsSavedBeforeTheProgressionIsLoaded) {
    writeSave({.lifes = 5, .slots = 5, .gold = 999});
    begin();
    // Stops at the moment when the proxy exists but has not loaded the progression. Going to the
    // background normally saves, and here that would put default values over the 999 gold.
    while (!PlayerInfoProxy::instance())
        run->step();
    run->setActive(false);
    EXPECT_EQ(saved().gold, 999);
    run->setActive(true);
    wait(1);
    EXPECT_EQ(player().progression().gold, 999);
}

TEST_F(LocalStorageTest, OldRecordsMakeRoomForProgress) {
    start();
    PlayerProgressionVO& progression = player().progression();
    // The amount doubles as a serial number, so the test can tell which records were kept.
    for (int i = 0; i < 2000; ++i)
        progression.goldSpendings.push_back({"life", i, "today"});
    progression.purchases = {{.productId = "first"}};
    player().updateLevel("one", 700, 300, 2, 15.9, 44.1);
    // Trimming changes the progression in memory as well, so disk and game agree afterwards.
    EXPECT_EQ(saved(), progression);
    EXPECT_EQ(saved().levelInfo.at(0).remainingTime, 15);
    // The oldest records go first; the newest, 1999, stays.
    EXPECT_EQ(saved().goldSpendings.back().amount, 1999);
    // One such record takes about 45 bytes with its comma, so a gap under 50 shows that trimming
    // stopped as soon as the document fitted.
    EXPECT_GT(progression.exportData().dump().size(), 65535U - 50) << "no more goes than must";

    player().addPurchase({.productId = "second", .signature = std::string(40000, 's')});
    EXPECT_EQ(saved().purchases.size(), 2U);
    // Two signatures of 40000 characters cannot fit together. All gold spendings go first, then
    // purchases from the oldest on, while the level results are kept.
    player().addPurchase({.productId = "third", .signature = std::string(40000, 's')});
    EXPECT_TRUE(saved().goldSpendings.empty());
    EXPECT_EQ(saved().purchases.at(0).productId, "third");
    EXPECT_EQ(saved().levelInfo.size(), 1U);
}

}  // namespace
}  // namespace game
