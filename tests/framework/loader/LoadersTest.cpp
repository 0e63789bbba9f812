/*
 * Tests the loaders for JSON files and 3D models against files written into a scratch app. Loading
 * finishes only while the runtime advances, so the tests attach their handlers, start the loader,
 * move time on and then look at the results. Each loader is also given a file it cannot use, to
 * check what it reports and that it does not claim success.
 */
#include "framework/loader/Assets3DLoader.h"
#include "framework/loader/JSONLoader.h"
#include "framework/utils/Asset3DLoader.h"
#include "platform/base/Zip.h"
#include "platform/scene/Node.h"
#include "support/ScratchApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace framework {
namespace {

using ostrel::AssetsLoader;

TEST(JSONLoader, ReadsInOrderAndStopsAtTheFirstBadFile) {
    ScratchApp app;
    app.write("good", R"({"gold": 5})");
    app.write("broken", R"({"gold": )");

    for (const std::string middle : {"good", "broken", "missing"}) {
        // One entry is added per call, so comparing the whole list also proves that the callback
        // comes exactly once.
        std::vector<bool> outcomes;
        std::string failed;
        const auto loader = make<JSONLoader>(
            std::vector<JSONLoader::File>{{"a", "good"}, {"b", middle}, {"c", "good"}},
            [&](bool ok) { outcomes.push_back(ok); }, true);
        loader->onIoError.add([&](const ostrel::LoadError& error) { failed = error.url; });
        app.runtime.advance(0.5);

        const bool ok = middle == "good";
        EXPECT_EQ(outcomes, std::vector{ok});
        EXPECT_EQ(failed, ok ? "" : middle);
        // What was read before the bad file stays available, while the file after it is not
        // loaded.
        EXPECT_EQ(loader->getObject("a")->at("gold"), 5);
        EXPECT_EQ(loader->getObject("c") != nullptr, ok);
    }
}

// Takes a real model out of the desktop bundle. Callers fetch it before making their ScratchApp,
// so the Runtime used here has ended before the app's own begins.
Bytes batModel() {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    const auto bundle = runtime::readFile(runtime::appDir() / "media/desktop-high.qmx");
    return unzip(bundle.value(), "bundle").at("source/bat.zqmx");
}

TEST(Assets3DLoader, TurnsModelsIntoNodesAndCompletesAMomentLater) {
    const Bytes model = batModel();
    ScratchApp app;
    app.write("bat", model);
    const auto loader = make<Assets3DLoader>();
    int loadedAt = 0;
    int completedAt = 0;
    loader->onAssetLoaded.add([&] { loadedAt = runtime::now(); });
    loader->onComplete.add([&] { completedAt = runtime::now(); });
    loader->addAsset("bat", "bat", Assets3DLoader::TYPE_3D_MESH);
    EXPECT_THROW(Assets3DLoader::cloneAsset("bat"), std::runtime_error);
    loader->load();
    // Still throws right after load(), since the model arrives only during the advance below.
    EXPECT_THROW(Assets3DLoader::cloneAsset("bat"), std::runtime_error);
    app.runtime.advance(1);

    // Completion follows the last loaded asset after a delay of about 200 on the runtime's clock,
    // not in the same step.
    EXPECT_NEAR(completedAt - loadedAt, 200, 17);
    const scene::Node& mesh = AssetsLoader::getAsset<scene::Node>("bat")->child("mesh");
    // A clone has a mesh node of its own, so changing it leaves the stored asset alone.
    EXPECT_NE(&Assets3DLoader::cloneAsset("bat")->child("mesh"), &mesh);
}

TEST(Asset3DLoader, FillsItselfFromALocationOrSaysWhyNot) {
    const Bytes model = batModel();
    ScratchApp app;
    app.write("bat", model);
    const auto bat = make<Asset3DLoader>("bat");
    const auto ghost = make<Asset3DLoader>("ghost");
    std::string cause;
    ghost->onError.add([&](const std::string& error) { cause = error; });
    bat->load();
    ghost->load();
    // Starting is not enough: the node fills itself in the next step of the runtime.
    EXPECT_FALSE(bat->initialized());
    app.runtime.step();
    EXPECT_TRUE(bat->initialized());
    EXPECT_FALSE(bat->children().empty());
    EXPECT_TRUE(cause.ends_with("ghost"));
}

TEST(Assets3DLoader, ReportsAFileThatIsNoModelAndDoesNotComplete) {
    ScratchApp app;
    app.write("bat", "squeak");
    const auto loader = make<Assets3DLoader>();
    std::string failed;
    loader->onIoError.add([&](const ostrel::LoadError& error) { failed = error.url; });
    // Fails the test if completion is ever announced.
    loader->onComplete.add([] { ADD_FAILURE(); });
    loader->addAsset("bat", "bat", Assets3DLoader::TYPE_3D_MESH);
    loader->load();
    app.runtime.advance(1);
    EXPECT_EQ(failed, "bat");
}

}  // namespace
}  // namespace framework
