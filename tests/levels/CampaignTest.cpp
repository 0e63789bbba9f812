/*
 * Compiles the 30 levels of the campaign and collects the tiles, extras and power-ups they use,
 * then checks that set against the ids in the tuning file. The check goes one way: a new id in the
 * tuning tables fails until a level uses it. Each level also needs a .play file of the same name.
 */
#include "levels/Compiler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace levels {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path PROJECT = TOMBSTEP_SOURCE_DIR;

TEST(Campaign, HasAProofForEachLevelAndAPlaceForEveryMechanism) {
    const Compiler compiler{PROJECT / "content"};
    std::set<std::string> used;
    int count = 0;
    for (const fs::path& file : fs::directory_iterator(PROJECT / "content/levels")) {
        if (file.extension() != ".level") continue;
        ++count;
        EXPECT_TRUE(exists((PROJECT / "tests/play/levels" / file.stem()) += ".play")) << file;

        std::ifstream stream{file};
        const json level =
            compiler.compile(std::string{std::istreambuf_iterator<char>(stream), {}}, file)
                .document;
        // A tile without an extra adds an empty string to the set, which does no harm because the
        // set is only asked for wanted ids.
        for (const json& tile : level["tiles"])
            used.insert({tile.value("id", ""), tile.value("extra", "")});
        for (const auto& [powerUp, allotted] : level["settings"]["powerups"].items()) {
            // A power-up that is listed with an allotment of 0 does not count as used.
            if (allotted > 0) used.insert(powerUp);
        }
    }
    EXPECT_EQ(count, 30);

    const json tuning = json::parse(std::ifstream(PROJECT / "content/game/tuning.json"));
    std::set<std::string> wanted{"torch", "camouflage", "mummy", "scarab", "hourglass"};
    for (const char* table : {"tiles", "extras"}) {
        for (const auto& [id, prototype] : tuning[table].items())
            wanted.insert(id);
    }
    // The look of a visible trigger, and the thrown torch, are never written into a level.
    wanted.erase("tile18");
    wanted.erase("torch0");
    for (const std::string& id : wanted)
        EXPECT_TRUE(used.contains(id)) << id;
}

}  // namespace
}  // namespace levels
