// The commands that start the game, run as a player runs them: the launcher and the installed
// command. The test sees only what an outsider can: what the programs print, the files they leave,
// what the server answered, and which of them are left.
#include "server/Server.h"
#include "whole/Process.h"
#include "whole/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

namespace whole {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

const fs::path SOURCE = TOMBSTEP_SOURCE_DIR;
const fs::path BUILD = fs::canonical("/proc/self/exe").parent_path();

/// Stands in for the game: asks the server that it is given for the time, and writes down what it
/// was given and heard, and its arguments, as JSON into $HEARD.
constexpr const char* STAND_IN = R"(#!/usr/bin/env python3
import json, os, sys, urllib.request
server = os.environ.get("TOMBSTEP_SERVER", "")
heard = {"arguments": sys.argv[1:], "server": server}
try:
    asking = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with asking.open(server + "/djqyxw", data=b"m=7&noCache=0.5", timeout=10) as reply:
        heard["answer"] = json.loads(reply.read())
except Exception as error:
    heard["failure"] = str(error)
with open(os.environ["HEARD"], "w") as file:
    json.dump(heard, file)
)";

std::string textOf(const fs::path& file) {
    std::ifstream stream{file};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

void writeProgram(const fs::path& file, const std::string& text) {
    std::ofstream{file} << text;
    fs::permissions(file, fs::perms::owner_all);
}

void expectNothingLeft(const Process& program) {
    for (int tries = 0; tries < 250 && !program.groupLeft().empty(); ++tries)
        std::this_thread::sleep_for(20ms);
    EXPECT_THAT(program.groupLeft(), IsEmpty()) << "left behind";
}

// ---- The launcher, with a stand-in game ----

/// A folder for the launcher: the real server beside the stand-in game.
class Launcher : public testing::Test {
protected:
    Launcher() {
        fs::create_directories(home);
        writeProgram(home / "tombstep", STAND_IN);
        fs::create_symlink(BUILD / "tombstep-server", home / "tombstep-server");
    }

    /// Runs `command` to its end, with the stand-in game, and gives what that heard.
    nlohmann::json play(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", "-u", "TOMBSTEP_SERVER",
                                         "HEARD=" + (_folder.path / "heard").string()});
        Process launcher{command, {.output = said, .errors = complaints, .ownGroup = true}};
        const auto status = launcher.waitFor(60s);
        EXPECT_EQ(status, 0) << textOf(complaints);
        expectNothingLeft(launcher);
        return nlohmann::json::parse(textOf(_folder.path / "heard"));
    }

private:
    TemporaryFolder _folder;

protected:
    const fs::path home = _folder.path / "home";
    const fs::path data = _folder.path / "data";
    const fs::path said = _folder.path / "said";
    const fs::path complaints = _folder.path / "complaints";
    const fs::path installed = _folder.path / "installed";
};

TEST_F(Launcher, GivesTheGameTheServerThatItStarted) {
    const std::vector<std::string> arguments{"--data-dir", data, "--size", "800x600"};
    const std::map<std::string, std::function<std::vector<std::string>()>> ways{
        {"scripts/launch",
         [&] { return std::vector<std::string>{SOURCE / "scripts/launch", home}; }},
        {"the installed command", [&] {
             EXPECT_EQ(Process({"cmake", "--install", BUILD, "--prefix", installed},
                               {.output = said, .errors = complaints})
                           .wait(),
                       0)
                 << textOf(complaints);
             writeProgram(installed / "lib/tombstep/tombstep", STAND_IN);
             return std::vector<std::string>{installed / "bin/tombstep"};
         }}};
    for (const auto& [way, command] : ways) {
        SCOPED_TRACE(way);
        std::vector<std::string> line = command();
        line.insert(line.end(), arguments.begin(), arguments.end());
        const auto heard = play(line);
        EXPECT_EQ(heard["arguments"], arguments);
        EXPECT_TRUE(std::regex_match(heard["server"].get<std::string>(),
                                     std::regex{R"(http://127\.0\.0\.1:[0-9]+)"}))
            << heard["server"];
        ASSERT_TRUE(heard.contains("answer")) << heard["failure"];
        EXPECT_EQ(heard["answer"]["error"], 0);
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        EXPECT_NEAR(heard["answer"]["payload"]["time"].get<double>(), now.count(), 600'000);
        // The server kept its records beside the game's, and its own lines were passed on.
        EXPECT_TRUE(fs::exists(data / server::Server::DATABASE_FILE));
        EXPECT_THAT(textOf(said), HasSubstr("listening on "));
        fs::remove_all(data);
    }
}

TEST_F(Launcher, PlaysOnWithoutHighscoresWhenTheServerDoesNotStart) {
    const TemporaryFolder noSettings;
    const std::map<std::string, std::function<std::vector<std::string>()>> servers{
        {"a server that ends at once",
         [&] { return std::vector<std::string>{"--app-dir", noSettings.path}; }},
        {"a server that says nothing", [&] {
             fs::remove(home / "tombstep-server");
             writeProgram(home / "tombstep-server", "#!/bin/sh\nexec sleep 600\n");
             return std::vector<std::string>{};
         }}};
    for (const auto& [server, arguments] : servers) {
        SCOPED_TRACE(server);
        std::vector<std::string> command{SOURCE / "scripts/launch", home};
        for (const std::string& argument : arguments())
            command.push_back(argument);
        const auto heard = play(command);
        EXPECT_EQ(heard["server"], "");
        EXPECT_FALSE(heard.contains("answer"));
        EXPECT_THAT(textOf(complaints),
                    HasSubstr("The local server did not start; playing without highscores."));
    }
}

}  // namespace
}  // namespace whole
