#include "server/Service.h"
#include "server/Guard.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace server {
namespace {

using nlohmann::json;

class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        std::string folder = std::filesystem::temp_directory_path() / "tombstep-service-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
        _folder = folder;
        service.emplace(_folder / "server.sqlite", settings, [] { return 1'700'000'000'000; });
    }
    ~ServiceTest() override {
        service.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    json ask(const std::string& body) {
        return json::parse(service->answerMessage(Form{Form::decode(body)}));
    }

    const Settings settings{"testsecret12", 4711, 815};
    std::optional<Service> service;

private:
    std::filesystem::path _folder;
};

TEST_F(ServiceTest, CountsOnlyTheListsThatItKeeps) {
    // A score drops its level's list, which the next read keeps again: the count of what is
    // kept must not grow with each round, or every list is read afresh once it seems too large.
    const json login = ask("m=0&id=tablet").at("payload");
    const std::string token = login.at("token");
    const std::string id = login.at("_id");
    std::int64_t guard = guard::seed(token, settings);
    std::size_t keptAfterFirst = 0;
    for (int round = 0; round < 300; ++round) {
        guard = guard::next(guard);
        const json scored = ask(fmt::format(
            "m=3&levelId=a&baseScore=400&timeBonus=100&time=42&token={}&playerId={}&c={}", token,
            id, guard));
        ASSERT_EQ(scored.at("error"), 0) << "round " << round;
        ASSERT_EQ(ask("m=2&levelId=a&limit=1000").at("payload").size(), 1U);
        if (round == 0) keptAfterFirst = service->keptListBytes();
    }
    EXPECT_GT(keptAfterFirst, 0U);
    EXPECT_EQ(service->keptListBytes(), keptAfterFirst);
}

}  // namespace
}  // namespace server
