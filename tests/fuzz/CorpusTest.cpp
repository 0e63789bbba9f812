/*
 * Replays the seeds and the stored corpus of the fuzz targets as ordinary tests, one per target
 * name.
 */
#include "fuzz/Target.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Collects names without creating a target, since two must not exist together.
std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, create] : fuzz::targets())
        names.push_back(name);
    return names;
}

class Corpus : public testing::TestWithParam<std::string> {};

TEST_P(Corpus, SeedsAreTakenAndHostileInputsDoNoHarm) {
    const auto target = fuzz::targets().at(GetParam())();
    for (int number = 0; const Bytes& seed : target->seeds())
        EXPECT_TRUE(target->read(seed)) << "seed " << ++number;
    EXPECT_FALSE(target->read(toBytes("junk")));

    const fs::path folder = TOMBSTEP_SOURCE_DIR "/tests/fuzz/corpus/" + GetParam();
    // These files may be taken or refused, but nothing may be thrown. A target without its folder
    // fails here.
    for (const auto& file : fs::directory_iterator(folder))
        EXPECT_NO_THROW(target->read(runtime::readFile(file.path()).value())) << file;
}

// The names become test names, so they may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(targetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
