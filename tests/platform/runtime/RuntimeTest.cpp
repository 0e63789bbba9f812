/*
 * Checks the runtime around the display: the order of a frame, timers and tweens, touch and focus,
 * stage size, graphics profiles, links, saving files and requests. The runtime tests each build a
 * Runtime from Options::forTests() and drive it by hand with step or advance, so time passes only
 * when a test says so. Listeners go to the shared stage(), and they are added after the Runtime
 * exists. The file tests need no Runtime; they work in temporary folders named after the process
 * and check what is left on the disk after failed writes.
 */
#include "platform/runtime/Runtime.h"

#include "platform/gpu/Context.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {
namespace {

using Phase = PointerEvent::Phase;
using testing::ElementsAre;

TEST(Runtime, RunsAFrameInOrderAndDeactivatesAsItCloses) {
    Runtime runtime{Options::forTests()};
    std::string order;
    // The listeners are added roughly in reverse, so the expected order can come only from the
    // frame itself and not from the order of registration.
    stage().onDeactivate.add([&] { order += "deactivate"; });
    stage().onRenderOverlay.add([&] { order += "overlay "; });
    stage().onRender.add([&] { order += "render "; });
    stage().onEnterFrame.add([&] { order += "frame "; });
    tween::delayedCall(0, [&] { order += "tween "; });
    Timer::after(0, [&] {
        order += "timer ";
        // The exit is asked for in the first callback of the frame, yet the frame runs to its end,
        // and the code comes back from run().
        exit(3);
    });
    EXPECT_EQ(runtime.run(), 3);
    EXPECT_EQ(order, "timer tween frame render overlay deactivate");
}

TEST(Runtime, AnObjectMayDropItselfInsideTheFrameEventOrATimer) {
    // Keeps itself alive through its own reference, so that the tests can hold it weakly and see
    // exactly when it goes.
    struct Mayfly final : virtual Object {
        void die() {
            stage().onEnterFrame.remove({this, &Mayfly::die});
            timer->stop();
            // From here on the object lives only because the caller holds it for the length of the
            // call; the next line still writes to a member.
            self.reset();
            ++deaths;
        }
        Ref<Mayfly> self = this;
        Ref<Timer> timer = make<Timer>(100, Callback{this, &Mayfly::die});
        int deaths = 0;
    };
    Runtime runtime{Options::forTests()};
    const Weak<Mayfly> framed = make<Mayfly>();
    const Weak<Mayfly> timed = make<Mayfly>();
    stage().onEnterFrame.add({framed, &Mayfly::die});
    timed->timer->start();
    // Must stop short of the timer's 100 ms, while the single step further down must reach them.
    // The other object has died in the first frame by then.
    runtime.advance(0.09 - 1 / 60.0);
    EXPECT_FALSE(framed);
    EXPECT_TRUE(timed);
    runtime.step();
    EXPECT_FALSE(timed);
}

TEST(Runtime, EndsEveryTouchWhenTheFocusGoes) {
    Runtime runtime{Options::forTests()};
    std::vector<std::tuple<Phase, int, bool>> heard;
    stage().onPointer.add(
        [&](const PointerEvent& e) { heard.emplace_back(e.phase, e.id, e.primary); });
    runtime.pointer(Phase::Began, {5, 5}, 7);
    runtime.pointer(Phase::Began, {9, 9}, 8);
    // Losing the focus ends both touches, in the order they began. The late end of touch 8 then
    // belongs to no touch and is dropped.
    runtime.setActive(false);
    runtime.pointer(Phase::Ended, {9, 9}, 8);
    EXPECT_THAT(heard,
                ElementsAre(std::tuple{Phase::Began, 7, true}, std::tuple{Phase::Began, 8, false},
                            std::tuple{Phase::Ended, 7, true}, std::tuple{Phase::Ended, 8, false}));
    // The stage's pointer follows the primary touch, so the second finger at (9, 9) has not moved
    // it.
    EXPECT_EQ(stage().pointer(), Point(5, 5));
}

TEST(Runtime, TheLastWaitInTheBackgroundDoesNotCountForResumedTweens) {
    Runtime runtime{Options::forTests()};
    const auto call = tween::delayedCall(0.5, [] {});
    const auto timeline = tween::gatherAll();
    stage().onDeactivate.add({timeline, &tween::Timeline::pause});
    stage().onActivate.add({timeline, &tween::Timeline::resume});
    runtime.setActive(false);
    // The timeline is paused, so this wait does not count.
    runtime.step(1000);
    runtime.setActive(true);
    // This step covers time that was still spent waiting in the background, so the resumed call
    // must not be charged for it. The equal step after it does count and finishes the call.
    runtime.step(900);
    EXPECT_TRUE(call->isActive());
    runtime.step(900);
    EXPECT_FALSE(call->isActive());
}

TEST(Runtime, GivesAWindowBeyondTheShapesThatTheGameLaysOutForAStageOfOne) {
    struct Case {
        glm::ivec2 window, stage;
    };
    // A window 500 by 1400 is too tall for 5 to 12 and gives 500 * 12 / 5 = 1200. For 200 by 800
    // the height is cut first, to 200 * 12 / 5 = 480, and the width is raised to 427 afterwards;
    // in the other order the height would have stayed at 800.
    for (const auto [window, expected] :
         {Case{{1280, 720}, {1280, 720}}, Case{{720, 1280}, {720, 1280}},
          Case{{320, 200}, {427, 320}}, Case{{500, 1400}, {500, 1200}},
          Case{{200, 800}, {427, 480}}}) {
        Options options = Options::forTests();
        options.width = window.x;
        options.height = window.y;
        options.stageShapes = {.least{427, 320}, .tallest{5, 12}};
        const Runtime runtime{options};
        EXPECT_EQ(stage().width(), expected.x) << window.x << "x" << window.y;
        EXPECT_EQ(stage().height(), expected.y) << window.x << "x" << window.y;
    }
}

TEST(Runtime, GrantsOnlyProfilesThatAreNotRefused) {
    Options options = Options::forTests();
    options.refusedProfiles = {gpu::Profile::Extended};
    Runtime runtime{options};
    // The refusal arrives as an error event, and the listener answers it by asking for the lower
    // profile. It has to be in place before the first request.
    gpu::context().onError.add([] { gpu::context().request(gpu::Profile::Baseline); });
    gpu::context().request(gpu::Profile::Extended);
    runtime.advance(0.1);
    EXPECT_EQ(gpu::context().profile(), gpu::Profile::Baseline);

    stage().onRender.add([] { gpu::context().clear({1, 0, 0, 1}); });
    auto pixels = runtime.capture();
    // Keeps the first pixel, four bytes in the order red, green, blue, alpha.
    pixels.resize(4);
    EXPECT_THAT(pixels, ElementsAre(0xFF, 0, 0, 0xFF));
}

TEST(Runtime, KeepsLocationsAndLinksInsideTheApplication) {
    const Runtime runtime{Options::forTests()};
    // Doubled and leading slashes are dropped and the query is cut off before the path is joined
    // to the application's folder. A path that climbs out of that folder gives no result.
    EXPECT_EQ(appFile("/media//ui.png?0.5"), appDir() / "media/ui.png");
    EXPECT_FALSE(appFile("media/../../secret"));
    for (const char* link : {"file:///etc/passwd", "../page.html", "--help", "init.kfg", ""}) {
        EXPECT_FALSE(openLink(link)) << link;
    }
    EXPECT_TRUE(openLink("mailto:?subject=a"));
    // Refused links leave no trace in this record.
    EXPECT_THAT(runtime.openedLinks(), ElementsAre("mailto:?subject=a"));
}

/// The disk that stops a save may hold the log that stderr goes to, so the complaint fails too.
TEST(Files, AWriteThatMeetsAFullDiskSaysSoAlsoWhenStderrCannotTakeTheComplaint) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / fmt::format("tombstep-full-{}", getpid());
    fs::create_directories(folder);
    // Starts as true, so the false expected below can come only from writeFile.
    bool wrote = true;
    {
        // The disk is full only inside this block; the checks and the cleaning up come after it.
        const support::FullDisk full;
        EXPECT_NO_THROW(wrote = writeFile(folder / "save", Bytes(1000, 1)));
    }
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(fs::exists(folder / "save.tmp")) << "the half-written file is taken away";
    fs::remove_all(folder);
}

TEST(Files, AWriteIntoARoomThatFailsKeepsTheRoomForTheNextTry) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / fmt::format("tombstep-room-{}", getpid());
    fs::create_directories(folder);
    const fs::path save = folder / "save";
    const Bytes text(5000, 7);
    // The errors differ but the rule is the same: a failed save reports its cause in errno and
    // leaves the room whole.
    for (const int error : {ENOSPC, EROFS, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        ASSERT_TRUE(reserveRoom(save, 8192));
        struct stat room{};
        // The size alone could come from a sparse file; st_blocks, counted in units of 512 bytes,
        // shows that the disk has really set the space aside.
        ASSERT_EQ(stat(roomOf(save).c_str(), &room), 0);
        EXPECT_EQ(room.st_size, 8192);
        EXPECT_GE(room.st_blocks * 512, 8192) << "a room that holds no blocks of the disk";

        // Refuses every write, including one that stays within the room.
        refuseWrites([](const fs::path&, std::size_t) { return true; }, error);
        EXPECT_FALSE(writeFile(save, text, true));
        // Must follow the write directly, since later calls may change errno.
        EXPECT_EQ(errno, error);
        EXPECT_EQ(fs::file_size(roomOf(save)), 8192U) << "the room was given back";
        // The disk has no room left but the room's own.
        refuseWrites([](const fs::path&, std::size_t adding) { return adding > 0; });
        // The 5000 bytes fit into the 8192 reserved, so the write adds nothing to the disk and
        // passes. The room becomes the save, which is why the room is gone afterwards.
        EXPECT_TRUE(writeFile(save, text, true));
        // Lifts the refusal, which would otherwise stop the next round from reserving its room.
        refuseWrites({});
        EXPECT_EQ(readFile(save), text);
        EXPECT_FALSE(fs::exists(roomOf(save)));
    }
    // An empty file needs no room, but is still written through one.
    ASSERT_TRUE(reserveRoom(save, 0));
    EXPECT_TRUE(writeFile(save, {}, true));
    EXPECT_EQ(readFile(save), Bytes{});
    // What a kill during a save leaves, the next start takes away.
    ASSERT_TRUE(reserveRoom(save, 100));
    // The suffix is added to a temporary copy of the path, which gives "save.tmp" and leaves save
    // itself unchanged.
    writeFile(fs::path(save) += ".tmp", text);
    removeLeftovers(save);
    EXPECT_FALSE(fs::exists(roomOf(save)));
    EXPECT_FALSE(fs::exists(fs::path(save) += ".tmp"));
    fs::remove_all(folder);
}

/// A copy-on-write file system writes over a block by taking a new one, which a full disk has not:
/// a room of written zeros does not hold there, one of allocated space does. Needs root, loop
/// devices and mkfs.btrfs; skipped without them.
TEST(Files, ARoomHoldsOnAFullCopyOnWriteDisk) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / fmt::format("tombstep-cow-{}", getpid());
    const fs::path image = folder / "image";
    const fs::path disk = folder / "disk";
    fs::create_directories(disk);
    // True when the command ends with status 0; its output is thrown away.
    const auto sh = [](const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    };
    // The chain stops at the first thing that is lacking, so nothing is created or mounted without
    // root and mkfs.btrfs.
    const bool mounted =
        geteuid() == 0 && sh("command -v mkfs.btrfs") &&
        sh(fmt::format("truncate -s 256M {0} && mkfs.btrfs -q -f {0}", image.string())) &&
        sh(fmt::format("mount -o loop {} {}", image.string(), disk.string()));
    if (!mounted) {
        // The skip leaves the test at once, so the folder has to go first.
        fs::remove_all(folder);
        GTEST_SKIP() << "no btrfs loop image can be mounted here";
    }
    const fs::path save = disk / "save";
    ASSERT_TRUE(reserveRoom(save, 8192));
    // Then something else takes every block that is left.
    const int filler = open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const Bytes megabyte(1 << 20, 1);
    // Whole megabytes fill the disk quickly, then blocks of 4096 take the remainder that was too
    // small for another megabyte.
    for (const std::size_t size : {megabyte.size(), std::size_t{4096}}) {
        while (write(filler, megabyte.data(), size) > 0) {
        }
    }
    // Makes the file system settle the buffered data, so that the blocks are really taken before
    // the checks.
    fsync(filler);
    close(filler);
    sh("sync");
    // Shows that the disk is full for a file without a room; without this, the next success would
    // prove nothing.
    EXPECT_FALSE(writeFile(disk / "other", Bytes(8192, 2))) << "the disk is not full";
    EXPECT_TRUE(writeFile(save, Bytes(6000, 3), true));
    EXPECT_EQ(readFile(save), Bytes(6000, 3));
    // Before the folder is removed, because its disk entry is still the mounted file system until
    // then.
    sh(fmt::format("umount {}", disk.string()));
    fs::remove_all(folder);
}

TEST(Request, PostsFormsReportsFailuresAndCanBeAborted) {
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_param_value("a b"), "text/plain");
    });
    const auto redirect = [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/here");
    };
    server.Get("/moved", redirect).Post("/moved", redirect);
    server.Get("/here", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("found", "text/plain");
    });
    // The port is bound before the serving thread starts, so its number is known here and goes
    // into the addresses.
    const std::string host =
        "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving{[&] { server.listen_after_bind(); }};
    std::vector<std::string> answers;
    std::size_t progress = 0;
    {
        Runtime runtime{Options::forTests()};
        const auto note = [&](Response& r) {
            answers.push_back(r.ok() ? toText(r.body) : "failed");
        };
        // Name and value hold a space and the characters that separate form fields, so the echo
        // comes back whole only if they are escaped.
        Request::post(host + "/echo", {{"a b", "1&2=+\xC3\xA4"}}, note)
            ->onProgress.add([&](std::size_t, std::size_t total) { progress = total; });
        Request::get(host + "/nothing", note);
        Request::get("no-such-file", note);
        Request::get(host + "/moved", note);
        Request::post(host + "/moved", {}, note);
        // An aborted request never calls back: six are made and five answers come, in the order of
        // asking.
        Request::post(host + "/echo", {}, note)->abort();
        // Callbacks run inside a step, never during the call that makes the request.
        EXPECT_TRUE(answers.empty());
        runtime.step();
        EXPECT_EQ(Request::inFlight(), 0);
    }
    server.stop();
    serving.join();
    // The redirect is followed for the GET, which finds "/here", but the redirected POST counts as
    // failed.
    EXPECT_THAT(answers, ElementsAre("1&2=+\xC3\xA4", "failed", "failed", "found", "failed"));
    // Five plain characters and an ä of two bytes.
    EXPECT_EQ(progress, 7);
}

}  // namespace
}  // namespace runtime
