/*
 * Sends messages to the game's server and checks replies, outages, senseless answers and late
 * ones. ask() turns a call with a callback into one that returns its reply, by stepping the game
 * until the callback has run. OddServer takes the host's place where a reply has to be malformed.
 * Error 99 is what a caller gets when no usable reply came.
 */
#include "game/model/backend/Backend.h"

#include "support/GameServices.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace game {
namespace {

class BackendTest : public support::GameServices {
protected:
    static Backend& backend() { return *Backend::instance(); }

    /// Sends a message, and returns its reply.
    template <class Payload, class Send, class... Args>
    Reply<Payload> ask(Send send, Args... args) {
        std::optional<Reply<Payload>> answer;
        (backend().*send)(args..., [&answer](const Reply<Payload>& reply) { answer = reply; });
        // Stops as well when no request is in flight. If the callback never ran, value() then
        // throws, and the test fails instead of hanging.
        while (!answer && runtime::Request::inFlight() > 0)
            run->step();
        return answer.value();
    }

    Reply<Standing> addScore(double points) {
        return ask<Standing>(&Backend::addScore, "one", player().playerId(), points, 100.0, 42.0);
    }
};

/// A server that answers every message in the test's way.
class OddServer {
public:
    explicit OddServer(const httplib::Server::Handler& handler) {
        _http.set_keep_alive_max_count(1).Post("/djqyxw", handler);
        AppSettingsProxy::settings().apiUrl =
            fmt::format("http://127.0.0.1:{}", _http.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address above is already known. The
        // constructor returns only once the server runs; an earlier stop() could pass unnoticed
        // and leave join() waiting.
        _thread = std::thread{[this] { _http.listen_after_bind(); }};
        while (!_http.is_running())
            std::this_thread::yield();
    }
    ~OddServer() {
        // Stopping ends the listening loop, without which join() would not return. The thread must
        // be joined before its member is destroyed.
        _http.stop();
        _thread.join();
    }

private:
    httplib::Server _http;
    std::thread _thread;
};

TEST_F(BackendTest, KeepsScoresAndNamesThroughAnOutage) {
    start();
    // The score is the points plus the 100.0 that addScore() passes: 500 gives 600, and 700 gives
    // 800 below.
    EXPECT_EQ(addScore(500).payload.score, 600);
    host.stop();
    EXPECT_EQ(addScore(900).error, 99);
    EXPECT_EQ(ask<Login>(&Backend::loginWithDeviceID, DEVICE_ID).error, 99);
    host.start();
    EXPECT_TRUE(ask<NoPayload>(&Backend::changeName, DEVICE_ID, "Dusty Boots").ok());
    // Error 4 and not 99: the server did answer, and refused the name.
    EXPECT_EQ(ask<NoPayload>(&Backend::changeName, DEVICE_ID, "a&b=c").error, 4);

    start();
    EXPECT_EQ(player().playerName(), "Dusty Boots");
    EXPECT_EQ(addScore(700).payload.score, 800);
    // The 900 sent during the outage would have made 1000, so 800 shows that it was not counted.
    EXPECT_EQ(ask<Standing>(&Backend::getBestScore, "one", player().playerId()).payload.score, 800);
    const Highscores list = ask<Highscores>(&Backend::getHighscores, "one", 50).payload;
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].name, "Dusty Boots");
}

TEST_F(BackendTest, SomeRequestsNeverCallBack) {
    host.stop();
    start();
    const auto never = [] { ADD_FAILURE(); };
    EXPECT_EQ(backend().addScore("one", "me", 1, 1, 1, never), nullptr);
    EXPECT_EQ(backend().changeName(DEVICE_ID, "Name", never), nullptr);
    EXPECT_EQ(backend().getBestScore("one", "me", never), nullptr);
    EXPECT_EQ(runtime::Request::inFlight(), 0U);
    // This request does exist, unlike those above. Once disposed of, it must stay silent even past
    // the five seconds after which a reply counts as failed.
    backend().getServerTime(never)->dispose();
    wait(6);
    // The started game already has its Backend, and a second one must be refused.
    EXPECT_THROW(make<Backend>(), std::logic_error);
}

TEST_F(BackendTest, AReplyThatMakesNoSenseIsATransportError) {
    start();
    const std::string token = backend().token();
    for (const char* body : {"", "<html>", "[]", R"({"error": "0"})", R"({"error": 0})",
                             R"({"error": 0, "payload": {"token": "t", "rank": -1}})",
                             R"({"error": 0, "payload": [{"playerId": 3, "totalScore": 1}]})"}) {
        SCOPED_TRACE(body);
        const OddServer odd{[body](const auto&, httplib::Response& reply) { reply.body = body; }};
        EXPECT_EQ(ask<Login>(&Backend::loginWithDeviceID, DEVICE_ID).error, 99);
        EXPECT_EQ(ask<ServerTime>(&Backend::getServerTime).error, 99);
        EXPECT_EQ(ask<Highscores>(&Backend::getHighscores, "one", 50).error, 99);
        EXPECT_EQ(addScore(1).error, 99);
    }
    // One of the bodies carries a token of its own beside an invalid rank. A rejected reply must
    // leave the current token as it was.
    EXPECT_EQ(backend().token(), token);
}

TEST_F(BackendTest, AReplyThatComesAfterFiveSecondsIsATransportError) {
    start();
    std::vector<int> errors;
    backend().getServerTime([&](const Reply<ServerTime>& reply) { errors.push_back(reply.error); });
    // One step jumps past the limit, and the wait leaves time for the real reply. A single 99
    // shows that the late reply did not call back again.
    run->step(5001);
    wait(1);
    EXPECT_EQ(errors, std::vector{99});
}

TEST_F(BackendTest, TheEnvironmentCanNameAnotherServer) {
    settings["api"] = settings["payment"]["host"] = "http://127.0.0.1:1";
    setenv(AppSettingsProxy::SERVER_VARIABLE, host.url().c_str(), 1);
    start();
    // The environment belongs to the whole process, so the variable is removed as soon as start-up
    // has read it, or later tests would see it too.
    unsetenv(AppSettingsProxy::SERVER_VARIABLE);
    EXPECT_TRUE(backend().isLoggedIn());
    EXPECT_EQ(AppSettingsProxy::settings().paymentHost, host.url());
}

}  // namespace
}  // namespace game
