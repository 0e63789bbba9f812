#include "server/Form.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(Form, DecodesEveryPairAsItStands) {
    using Fields = Form::Fields;
    const std::vector<std::pair<std::string_view, Fields>> bodies{
        {"m=7&name=Ada+L%2e", {{"m", "7"}, {"name", "Ada L."}}},
        {"m=7&m=7", {{"m", "7"}, {"m", "7"}}},
        {"a=%zz&b=%4&c=%", {{"a", "%zz"}, {"b", "%4"}, {"c", "%"}}},
        {"&&flag&=x&n%61me=%00", {{"flag", ""}, {"", "x"}, {"name", std::string(1, '\0')}}},
        {"", {}},
    };
    for (const auto& [body, fields] : bodies) {
        EXPECT_EQ(Form::decode(body), fields) << body;
    }
    EXPECT_THROW(Form{Form::decode("m=7&m=7")}.number("m"), Refusal);
}

}  // namespace
}  // namespace server
