/*
 * Bakes a two-step project in a temporary folder and checks which steps run again, what lands in
 * the output folder and how a failing step is reported. The steps append their names to one shared
 * string, so it records the order of execution over all bakes of a test. The folder goes only when
 * the fixture does, so later bakes in a test meet the cache and output of earlier ones.
 */
#include "bake/Bake.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// A project of one source file: "shout" turns it into a part, and "pack" writes that out twice.
class Baking : public testing::Test {
protected:
    ~Baking() override { fs::remove_all(root); }

    void bake(const std::string& word) {
        writeFile(root / "word.txt", toBytes(word));
        run(steps, {.source = root, .out = root / "app", .cache = root / "cache"});
    }

    fs::path root = fs::temp_directory_path() / ("bake-test-" + std::to_string(getpid()));
    std::string ran;
    // Listed before the step it needs: the order of execution comes from the needs, not from this
    // list.
    std::vector<Step> steps{{.name = "pack",
                             .needs = {"shout"},
                             .run =
                                 [this](Job& job) {
                                     ran += "pack ";
                                     job.files["a.txt"] = job.files["twin/b.txt"] =
                                         job.inputs.at("loud");
                                 }},
                            {.name = "shout", .sources = {"word.txt"}, .run = [this](Job& job) {
                                 ran += "shout ";
                                 if (job.read("word.txt").empty())
                                     throw std::runtime_error("word.txt is empty");
                                 // Keeps two letters, so "one" and "only" both give "on!" and a
                                 // changed source can leave the part unchanged.
                                 job.parts["loud"] =
                                     toBytes(job.readText("word.txt").substr(0, 2) + "!");
                             }}};
};

TEST_F(Baking, RunsOnlyWhatChangedAndSweepsOutStaleFiles) {
    writeFile(root / "app/stale.txt", {});
    for (const char* word : {"one", "one", "only", "two"})
        bake(word);
    // The first "one" runs both steps and the second neither. "only" runs just "shout", since its
    // part is still "on!", and "two" runs both again.
    EXPECT_EQ(ran, "shout pack shout shout pack ");
    EXPECT_EQ(toText(readFile(root / "app/twin/b.txt")), "tw!");
    EXPECT_FALSE(fs::exists(root / "app/stale.txt"));
}

TEST_F(Baking, StopsAtABrokenSourceWithItsName) {
    EXPECT_THAT([&] { bake(""); },
                testing::ThrowsMessage<std::runtime_error>("shout: word.txt is empty"));
    EXPECT_EQ(ran, "shout ");
}

}  // namespace
}  // namespace bake
