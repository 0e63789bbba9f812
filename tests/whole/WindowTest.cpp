// The real program, in real time, in a window of an X server of its own. The test sees only what
// any outsider can: the analytics file and the exit code.
#include "platform/runtime/Files.h"
#include "playtest/Screen.h"
#include "support/OnlineGame.h"
#include "support/Tuning.h"
#include "whole/Navigation.h"
#include "whole/Process.h"
#include "whole/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace whole {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

const int WIDTH = smallScreen().width;
const int HEIGHT = smallScreen().height;
constexpr auto PATIENCE = 180s;

/// Through level 1, as drags of the stick in pixels. Every leg slides along the walls into a
/// corner, so it is held for twice as long as it takes, and a slow machine gets there too.
const std::array<glm::ivec2, 8> ROUTE{{
    {100, -100},   // into the first room
    {-100, 100},   // across its plate
    {100, -100},   // and back
    {-45, -100},   // up through the hall, to the top of the loop
    {-100, 100},   // down to the left plate
    {100, 0},      // to the right plate
    {-100, -100},  // up again
    {100, -100},   // into the exit
}};
constexpr int LEG_SECONDS = 6;
const glm::ivec2 STICK{WIDTH / 2, HEIGHT / 2};

/// Tries the route without a window, and tells where the controls are.
std::map<std::string, Point> rehearse() {
    playtest::Game game{smallScreen()};
    std::map<std::string, Point> places;
    const auto note = [&](const std::string& name) {
        game.waitFor(name, [&] { return game.curtainIsUp() && canTap(name); }, 60);
        game.wait(3);
        return places[name] = playtest::screen::find(name).front().centre;
    };
    for (const std::string& name :
         std::vector<std::string>{"start_button", tagOf(1), "play", "powerup_pause", "resume_game"})
        game.tap(note(name));
    game.wait(2);
    for (const glm::ivec2 leg : ROUTE) {
        using Phase = runtime::PointerEvent::Phase;
        game.runtime().pointer(Phase::Began, STICK);
        game.runtime().pointer(Phase::Moved, STICK + leg);
        game.wait(LEG_SECONDS / 2.0);
        game.runtime().pointer(Phase::Ended, STICK + leg);
    }
    game.until("levelCompleted");
    game.tap("button_close");
    note(tagOf(2));
    return places;
}

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        _xServer.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                                  "-noreset", "-screen", "0",
                                                  fmt::format("{}x{}x24", WIDTH, HEIGHT)});
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            _display += digit;
        close(ends[0]);
        if (_display.ends_with(':')) throw std::runtime_error("Xvfb did not start");
    }

    void start() {
        game.emplace(std::vector<std::string>{
            "env", _display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
            support::bakedApp().replace_filename("tombstep"), "--size",
            fmt::format("{}x{}", WIDTH, HEIGHT), "--data-dir", _data.path});
    }

    void mouse(const std::string& commands) {
        if (Process{{"sh", "-c", _display + " xdotool " + commands}}.wait() != 0)
            throw std::runtime_error("xdotool failed");
    }

    void click(const std::string& control) {
        const glm::ivec2 place = _controls.at(control);
        mouse(fmt::format("mousemove {} {} mousedown 1 sleep 0.1 mouseup 1 sleep 0.5", place.x,
                          place.y));
    }

    void push(glm::ivec2 leg) {
        mouse(fmt::format("mousemove {} {} mousedown 1 sleep 0.2 mousemove_relative -- {} {} "
                          "sleep {} mouseup 1",
                          STICK.x, STICK.y, leg.x, leg.y, LEG_SECONDS));
    }

    std::vector<nlohmann::json> events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream file{_data.path / "analytics.jsonl"};
        for (std::string line; std::getline(file, line) && !file.eof();) {
            const auto event = nlohmann::json::parse(line);
            if (event["event"] == name) found.push_back(event["params"]);
        }
        return found;
    }

    /// Clicks the controls in turn, round and round, until the game logs one more such event.
    void clickUntil(const std::string& event, const std::vector<std::string>& controls) {
        const std::size_t before = events(event).size();
        const auto deadline = Steady::now() + PATIENCE;
        for (std::size_t turn = 0; events(event).size() == before; ++turn) {
            if (!game->isRunning()) throw std::runtime_error("the game ended before " + event);
            if (Steady::now() > deadline) throw std::runtime_error("no " + event);
            click(controls[turn % controls.size()]);
        }
    }

private:
    support::GameServer _server;
    std::map<std::string, Point> _controls = rehearse();
    TemporaryFolder _data;
    std::string _display = "DISPLAY=:";
    std::optional<Process> _xServer;

protected:
    std::optional<Process> game;
};

TEST_F(RealWindow, CompletesTheFirstLevelAndFindsItOnTheNextStart) {
    start();
    clickUntil("showLevelInfo", {"start_button", tagOf(1)});
    clickUntil("levelStarted", {"play"});
    // The pause button answers once the curtain is up.
    clickUntil("pauseGame", {"powerup_pause"});
    clickUntil("resumeGame", {"resume_game"});
    for (const glm::ivec2 leg : ROUTE)
        push(leg);
    ASSERT_EQ(events("levelCompleted").size(), 1);
    EXPECT_EQ(game->close(), 0);

    start();
    clickUntil("showLevelInfo", {"start_button", tagOf(2)});
    EXPECT_EQ(events("showLevelInfo").back()["level"], 2);
    EXPECT_EQ(events("install").size(), 1);
    EXPECT_EQ(game->close(), 0);
}

}  // namespace
}  // namespace whole
