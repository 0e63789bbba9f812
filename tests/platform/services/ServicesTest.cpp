/*
 * Checks that a device id is stable within one runtime, and that the analytics log is written by
 * lines and bounded in size.
 */
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Analytics.h"
#include "platform/services/DeviceId.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(DeviceId, IsMadeOnceAndDiffersBetweenDevicesOfOneSeed) {
    std::string first;
    {
        const runtime::Runtime runtime{runtime::Options::forTests()};
        first = deviceId();
        EXPECT_EQ(deviceId(), first);
    }
    const runtime::Runtime runtime{runtime::Options::forTests()};
    EXPECT_NE(deviceId(), first);
}

TEST(Analytics, WritesALineForEachEventAndStaysBounded) {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    // Keys come out sorted, id before level, though level is passed first.
    analytics().logEvent("levelStarted", {{"level", 3}, {"id", "x"}});
    EXPECT_EQ(toText(*runtime::readFile(runtime::dataDir() / "analytics.jsonl")),
              R"({"event":"levelStarted","params":{"id":"x","level":3}})"
              "\n");

    // Writes 4 MB of text, so staying under 1.5 MB means most of it is not kept. The sum covers
    // the whole folder, not just the current log.
    for (int i = 0; i < 40; ++i)
        analytics().logEvent("big", {{"text", std::string(100'000, 'a')}});
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(runtime::dataDir())) {
        total += file.file_size();
    }
    EXPECT_LT(total, 1'500'000);
}

}  // namespace
}  // namespace services
