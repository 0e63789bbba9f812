/*
 * Posts form fields to a live server and checks the JSON that comes back, along with what the
 * server keeps in its records. The field "m" picks the kind of message, and an "error" of 0 means
 * that it was accepted. A login yields the token and id that signed messages carry, and the start
 * of a chain of guard numbers. The message builders advance that chain but send nothing, so a test
 * can lose, alter or repeat a message.
 */
#include "server/Crypto.h"
#include "server/Guard.h"
#include "support/FullDisk.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;
using Fields = std::map<std::string, std::string>;

Fields with(Fields fields, const Fields& changes) {
    for (const auto& [name, value] : changes)
        fields[name] = value;
    return fields;
}

class ServerTest : public testing::Test {
protected:
    struct Login {
        std::string device;
        std::string id;
        std::string token;
        std::string name;
        // The last number used, not the next one: signedBy steps it before use, so the seed itself
        // is never sent.
        std::int64_t guard;
    };

    // Without a reply this gives a null json, so at() throws and a comparison of "error" with 0
    // finds them unequal.
    json post(const Fields& fields, const std::string& path = "/djqyxw") {
        httplib::Client client{host.url()};
        const auto reply = client.Post(path, httplib::Params{fields.begin(), fields.end()});
        return reply ? json::parse(reply->body) : json{};
    }

    // Each login yields a new token and starts the guard chain over from it, so a Login made
    // earlier for the same device is out of date.
    Login login(const std::string& device) {
        const json payload = post({{"m", "0"}, {"id", device}}).at("payload");
        const std::string token = payload.at("token");
        return {device, payload.at("_id"), token, payload.at("name"),
                guard::seed(token, host.settings())};
    }

    // Steps the guard in the caller's Login, so a message that is built but not posted still uses
    // up a number.
    static Fields signedBy(Login& player, const Fields& fields) {
        player.guard = guard::next(player.guard);
        return with(fields, {{"token", player.token},
                             {"playerId", player.id},
                             {"c", std::to_string(player.guard)}});
    }

    // Splits the points so that the total comes out right: 500 is sent as a base of 400 and a
    // bonus of 100. Below 100 the base turns negative, which the server refuses.
    static Fields score(Login& player, int points) {
        return signedBy(player, {{"m", "3"},
                                 {"levelId", "a"},
                                 {"baseScore", std::to_string(points - 100)},
                                 {"timeBonus", "100"},
                                 {"time", "42"}});
    }

    static Fields rename(Login& player, const std::string& name) {
        return signedBy(player, {{"m", "4"}, {"id", player.device}, {"name", name}});
    }

    json top(int limit = 50) {
        json list = json::array();
        const json reply = post({{"m", "2"}, {"levelId", "a"}, {"limit", std::to_string(limit)}});
        for (const json& entry : reply.at("payload")) {
            list.push_back({entry.at("playerId").at("name"), entry.at("totalScore")});
        }
        return list;
    }

    support::TestServer host;
};

TEST_F(ServerTest, KnowsADeviceAgainAndGivesItANewToken) {
    Login first = login("tablet");
    Login again = login("tablet");
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.name, first.name);
    EXPECT_NE(login("phone").id, first.id);
    // The second login has replaced the first token, so only the message signed with the new one
    // is accepted.
    EXPECT_NE(post(score(first, 500))["error"], 0);
    EXPECT_EQ(post(score(again, 500))["error"], 0);
    EXPECT_EQ(post({{"m", "7"}})["payload"]["time"], host.time.load());
}

TEST_F(ServerTest, RanksEachPlayersBestScoreAcrossRestarts) {
    Login a = login("a");
    Login b = login("b");
    Login c = login("c");
    EXPECT_NE(post({{"m", "6"}, {"levelId", "a"}, {"playerId", a.id}})["error"], 0);
    post(score(a, 500));
    post(score(b, 900));
    // Ranks count from 0. Both players now have 900, but b got there first and keeps rank 0, so a
    // gets 1.
    EXPECT_EQ(post(score(a, 900))["payload"], (json{{"rank", 1}, {"score", 900}}));
    host.restart();
    EXPECT_EQ(post(score(b, 200))["payload"], (json{{"rank", 0}, {"score", 900}}));
    post(score(c, 1000));

    EXPECT_EQ(top(), json::array({{c.name, 1000}, {b.name, 900}, {a.name, 900}}));
    EXPECT_EQ(top(1).size(), 1U);
    EXPECT_EQ(post({{"m", "6"}, {"levelId", "a"}, {"playerId", a.id}})["payload"]["rank"], 2);
    EXPECT_EQ(post({{"m", "2"}, {"levelId", "' OR 1 --"}, {"limit", "9"}})["payload"],
              json::array());
}

TEST_F(ServerTest, ShowsEachChangeInAListThatItHasShownBefore) {
    Login a = login("a");
    Login b = login("b");
    post(score(a, 500));
    EXPECT_EQ(top(), json::array({{a.name, 500}}));
    post(score(b, 700));
    EXPECT_EQ(top(), json::array({{b.name, 700}, {a.name, 500}}));
    EXPECT_EQ(top(1), json::array({{b.name, 700}}));
    post(score(a, 900));
    EXPECT_EQ(top(), json::array({{a.name, 900}, {b.name, 700}}));
    post(rename(b, "Sandy"));
    EXPECT_EQ(top(), json::array({{a.name, 900}, {"Sandy", 700}}));
    EXPECT_EQ(top(0), json::array());

    // Written beside the server, as a repair by hand would be.
    host.records().savePlayer({.id = "rival", .name = "Ada", .deviceDigest = "d"});
    // Only the base score is set, so the total is 800 and Ada belongs between 900 and 700,
    // although no request announced the change.
    host.records().addScore("a", "rival", {.baseScore = 800});
    EXPECT_EQ(top(), json::array({{a.name, 900}, {"Ada", 800}, {"Sandy", 700}}));
}

TEST_F(ServerTest, ForgivesLostMessagesButNotRepeatedOnes) {
    Login player = login("a");
    // Each call steps the guard without posting, so the message after the loop carries the 501st
    // number since the login.
    for (int lost = 0; lost < 500; ++lost)
        score(player, 200);
    const Fields message = score(player, 300);
    EXPECT_EQ(post(message)["error"], 0);
    EXPECT_NE(post(with(message, {{"baseScore", "9000"}}))["error"], 0);
}

TEST_F(ServerTest, ARefusedMessageChangesNothing) {
    Login player = login("a");
    const Login other = login("b");
    const Fields good = score(player, 300);
    // Each entry spoils one field of the same good message. The long time, for instance, does not
    // fit into 64 bits, and "\xff" is not valid UTF-8.
    const std::vector<Fields> faults{
        {{"m", "5"}},
        {{"m", ""}},
        {{"token", other.token}},
        {{"playerId", other.id}},
        {{"playerId", "nobody"}},
        {{"c", "12345"}},
        {{"baseScore", "-1"}},
        {{"baseScore", "1e3"}},
        {{"timeBonus", "NaN"}},
        {{"time", "99999999999999999999"}},
        {{"levelId", ""}},
        {{"levelId", "\xff"}},
        {{"levelId", std::string(9000, 'x')}},
    };
    for (const Fields& fault : faults) {
        EXPECT_GT(post(with(good, fault)).at("error"), 0) << fault.begin()->first;
    }
    EXPECT_GT(post({}).at("error"), 0);
    EXPECT_GT(post(good, "/elsewhere").at("error"), 0);
    EXPECT_TRUE(top().empty());
    // Has to come last, since acceptance spends the number that the altered copies relied on.
    EXPECT_EQ(post(good)["error"], 0) << "its guard number is still unspent";
}

TEST_F(ServerTest, ReadsNoBodyWhoseSizeItCannotKnow) {
    const char* form = "application/x-www-form-urlencoded";
    const auto isServed = [](const httplib::Result& reply) {
        return reply && json::parse(reply->body).at("error") == 0;
    };
    // With no length given, httplib sends this in chunks, without a Content-Length.
    const auto inChunks = [](std::size_t, httplib::DataSink& sink) {
        sink.write("m=7", 3);
        sink.done();
        return true;
    };
    httplib::Client client{host.url()};
    EXPECT_TRUE(isServed(client.Post("/djqyxw", "m=7", form)));
    EXPECT_FALSE(isServed(client.Post("/djqyxw", inChunks, form)));
    // A compressed body states only its packed length, not the size it unpacks to.
    client.set_compress(true);
    EXPECT_FALSE(isServed(client.Post("/djqyxw", "m=7", form)));
}

TEST_F(ServerTest, ChecksNames) {
    Login player = login("a");
    // The last name has 25 characters, one more than the name accepted below.
    for (const char* name : {"", "  ", "<b>", "Zoë", "a'b", "1234567890123456789012345"}) {
        EXPECT_NE(post(rename(player, name))["error"], 0) << name;
    }
    EXPECT_NE(post(with(rename(player, "Thief"), {{"id", "b"}}))["error"], 0);
    EXPECT_EQ(login("a").name, player.name);

    // The login in the check above replaced the token, so the player needs a fresh one to sign
    // with.
    player = login("a");
    EXPECT_EQ(post(rename(player, "Dusty_Boots - 2345678901"))["error"], 0);
    EXPECT_EQ(login("a").name, "Dusty_Boots - 2345678901");
}

TEST_F(ServerTest, RecordsASignedPaymentOnce) {
    const std::string path = "/mobile/mobilepay.php";
    // The hash covers the secret and then the fields from user to receipt_id, in this order. The
    // request is not part of it, so a broken one is tested separately.
    const Fields report{{"user", "1"},
                        {"game", "83"},
                        {"land", "en"},
                        {"server", "1"},
                        {"payart", "71"},
                        {"packid", "gold.1"},
                        {"receipt_id", "abcdefgh12345678"},
                        {"request", R"({"json":"{}"})"},
                        {"hash", md5("testsecret12183en171gold.1abcdefgh12345678")}};
    EXPECT_NE(post(with(report, {{"packid", "gold.6"}}), path)["error"], 0);
    EXPECT_NE(post(with(report, {{"request", "{"}}), path)["error"], 0);
    EXPECT_TRUE(host.records().payments().empty());

    EXPECT_EQ(post(report, path)["error"], 0);
    host.restart();
    EXPECT_EQ(post(report, path)["error"], 0);
    const auto payments = host.records().payments();
    ASSERT_EQ(payments.size(), 1U);
    EXPECT_EQ(payments[0].productId, "gold.1");
    // Pins md5 to a known digest, since the report's hash above is made with the same function and
    // would follow it into an error.
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

/// The full disk that makes a request fail may hold the log that stderr goes to, and then the line
/// that says why cannot be written either.
TEST_F(ServerTest, AnswersAFailureWith500AlsoWhenStderrCannotTakeTheLine) {
    httplib::Client client{host.url()};
    // Neither the database nor the log can grow now.
    auto full = std::make_optional<support::FullDisk>();
    const auto failed = client.Post("/djqyxw", httplib::Params{{"m", "0"}, {"id", "tablet"}});
    // Must come before the checks, because a failed one could not be printed to a file, and the
    // login below has to write again.
    full.reset();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(json::parse(failed->body)["error"], 6);
    EXPECT_EQ(login("tablet").name.substr(0, 9), "Explorer ") << "the server goes on";
}

TEST_F(ServerTest, RefusesAPortThatIsTaken) {
    support::TestServer second;
    second.stop();
    // The stopped server's port is free again; taking it here makes the next start meet a port in
    // use.
    httplib::Server squatter;
    ASSERT_TRUE(squatter.bind_to_port("127.0.0.1", second.port()));
    EXPECT_THROW(second.start(), std::runtime_error);
}

}  // namespace
}  // namespace server
