#include "server/Head.h"

#include <gtest/gtest.h>

namespace server::head {
namespace {

// The doorway and the server both read a length through this, so that neither takes a request
// that the other would read two ways.
TEST(HeadTest, ReadsALengthOnlyFromDigitsThatFit) {
    struct Case {
        std::string_view value;
        std::optional<std::int64_t> length;
    };
    const Case cases[] = {
        {"13", 13},
        {"0", 0},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+13", std::nullopt},
        {"-1", std::nullopt},
        {"-0", std::nullopt},
        {"0x0d", std::nullopt},
        {"1e3", std::nullopt},
        {"13,13", std::nullopt},
        {"13 13", std::nullopt},
        {"13 ", std::nullopt},
        {"13\t", std::nullopt},
        {"13\r", std::nullopt},
        {" 13", std::nullopt},
        {"\xd9\xa1\xd9\xa3", std::nullopt},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(contentLength(one.value), one.length) << '"' << one.value << '"';
    }
}

}  // namespace
}  // namespace server::head
