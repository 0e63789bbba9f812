/*
 * Runs an asset queue against files in a scratch application and compares the order of its events.
 * The fixture turns each signal into a line of the log, and run() starts the queue, gives it a
 * second of runtime and hands the log over. Finished assets land in a static library shared by all
 * loaders, so tests read results through AssetsLoader itself and not through the queue.
 */
#include "ostrel/util/loader/AssetsLoader.h"

#include "platform/audio/Sound.h"
#include "platform/display/BitmapData.h"
#include "support/ScratchApp.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using Log = std::vector<std::string>;

struct AssetQueue : testing::Test {
    AssetQueue() {
        app.write("note", "hello");
        app.write("dot.png", make<display::BitmapData>(2, 3)->encodePng());
        queue->onNextAsset.add([this](const NextAssetEvent& event) {
            log.push_back("next " + event.currentAssetKey);
        });
        queue->onAssetLoaded.add([this](const AssetLoadedEvent& event) {
            log.push_back(fmt::format("loaded {}%", event.percentLoaded()));
        });
        queue->onComplete.add([this] { log.emplace_back("complete"); });
        queue->onIoError.add(
            [this](const LoadError& error) { log.push_back("lost " + error.url); });
    }

    Log run() {
        queue->load();
        app.runtime.advance(1);
        // Takes the log and leaves it empty, so each run() returns only what came since the last
        // one.
        return std::exchange(log, {});
    }

    // Declared before the queue and therefore destroyed after it.
    ScratchApp app;
    Ref<AssetsLoader> queue = make<AssetsLoader>();
    Log log;
};

TEST_F(AssetQueue, LoadsEachKeyOnceIntoTheSharedLibrary) {
    // An empty queue does not even report completion.
    EXPECT_EQ(run(), Log{});
    queue->addAsset("text", "note", AssetType::TEXT);
    // The key is already listed, so this entry is dropped and "text" still holds the note.
    queue->addAsset("text", "dot.png", AssetType::TEXT);
    queue->addAsset("picture", "dot.png", AssetType::DISPLAY_OBJECT);
    // The percentage counts the assets finished before the current one: 0 of 2, then 1 of 2.
    EXPECT_EQ(run(), (Log{"next text", "loaded 0%", "next picture", "loaded 50%", "complete"}));
    EXPECT_EQ(AssetsLoader::getText("text"), "hello");
    EXPECT_EQ(AssetsLoader::getAsset<display::BitmapData>("picture")->height(), 3);

    queue->clearLoadList();
    queue->addAsset("text", "missing", AssetType::TEXT);
    // The library already has this key, so the queue completes within load(), without the clock
    // and without touching the missing file.
    queue->load();
    EXPECT_EQ(log, (Log{"next text", "loaded 0%", "complete"}));
}

TEST_F(AssetQueue, RetriesUntilTheFileIsThere) {
    queue->onNextAsset.add([this] {
        // The file appears during the third attempt, so the first two must have failed without
        // ending the queue.
        if (log.size() == 3) app.write("late", "here");
    });
    queue->addAsset("late", "late", AssetType::TEXT);
    const Log events = run();
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(AssetsLoader::getText("late"), "here");
    // A retry adds a query to the URL, and the file must still be found behind it.
    EXPECT_TRUE(queue->loadList().front().url.starts_with("late?"));
}

TEST_F(AssetQueue, GivesUpOnAMissingOrCorruptFileAfter26Attempts) {
    // One file does not exist and the other is text where a picture is wanted; both are tried
    // equally often.
    for (const std::string url : {"missing", "note"}) {
        queue->clearLoadList();
        queue->addAsset("picture", url, AssetType::DISPLAY_OBJECT);
        queue->addAsset("never", "note", AssetType::TEXT);
        Log expected(26, "next picture");
        // The error names the URL as it was added, without the query of the retries. The queue
        // ends here: "never" is not attempted and completion is not reported.
        expected.push_back("lost " + url);
        EXPECT_EQ(run(), expected);
        EXPECT_TRUE(AssetsLoader::library().empty());
    }
}

TEST_F(AssetQueue, LooksIntoASoundLibraryAndCallsADamagedOneWhatItIs) {
    app.write("junk.zip", "junk");
    app.write("sounds.zip",
              runtime::readFile(std::filesystem::canonical("/proc/self/exe").parent_path() /
                                "app/sounds.zip")
                  .value());
    std::string cause;
    queue->onIoError.add([&](const LoadError& error) { cause = error.cause; });
    queue->addAsset("sounds", "sounds.zip", AssetType::DISPLAY_OBJECT);
    queue->addAsset("junk", "junk.zip", AssetType::DISPLAY_OBJECT);
    run();
    EXPECT_EQ(cause, "junk.zip: not a zip archive");
    // Loaded before the damaged archive failed, the first library stays usable.
    EXPECT_TRUE(
        AssetsLoader::getAssetClassInstance("sounds", AssetsLoader::getAssetsList("sounds").at(0)));
    EXPECT_FALSE(AssetsLoader::getAssetClass("sounds", "nothing"));
}

TEST_F(AssetQueue, PicksUpAStoppedDownloadAndSurvivesAClearedList) {
    queue->addAsset("text", "note", AssetType::TEXT);
    queue->load();
    queue->stopLoading();
    app.runtime.advance(1);
    EXPECT_FALSE(AssetsLoader::assetIsLoaded("text"));
    // The log was not emptied after the first load(), so a single "next text" shows that resuming
    // does not announce the asset again.
    EXPECT_EQ(run(), (Log{"next text", "loaded 0%", "complete"}));

    queue->addAsset("dropped", "note", AssetType::TEXT);
    queue->load();
    // The download under way loses its entry: it was announced, but it must neither report as
    // loaded nor disturb its successor.
    queue->clearLoadList();
    queue->addAsset("other", "note", AssetType::BINARY);
    EXPECT_EQ(run(), (Log{"next dropped", "next other", "loaded 0%", "complete"}));
    EXPECT_EQ(std::get<Bytes>(AssetsLoader::getAsset("other")), toBytes("hello"));
}

TEST_F(AssetQueue, DisposingFreesPixelsButSparesPersistentAssets) {
    const auto picture = make<display::BitmapData>(4, 4);
    AssetsLoader::insertAsset("picture", picture, AssetType::DISPLAY_OBJECT);
    AssetsLoader::insertAsset("kept", std::string("first"), AssetType::TEXT, {.persistant = true});
    // The final false forbids overwriting, so the first value stays under this key.
    AssetsLoader::insertAsset("kept", std::string("second"), AssetType::TEXT, {}, false);

    AssetsLoader::disposeAllAssets();
    // The test's own reference keeps the object alive, but its pixels are freed and its width
    // drops to 0.
    EXPECT_EQ(picture->width(), 0);
    EXPECT_EQ(AssetsLoader::getText("kept"), "first");
    // With true, persistent assets go as well.
    AssetsLoader::disposeAllAssets(true);
    EXPECT_TRUE(AssetsLoader::library().empty());
}

}  // namespace
}  // namespace ostrel
