// The commands that start the game, run as a player runs them: the launcher, the installed
// command, and each command of the README. The test sees only what an outsider can: what the
// programs print, the files they leave, what the server recorded, and which of them are left.
#include "platform/runtime/Files.h"
#include "server/Crypto.h"
#include "server/Records.h"
#include "server/Server.h"
#include "whole/Process.h"
#include "whole/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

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
const fs::path RELEASE = SOURCE / "build/release";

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

/// Stopped with SIGTERM as a desktop stops it, it ends within a while, and leaves nothing behind.
void expectToStopWhole(Process& program) {
    kill(program.id(), SIGTERM);
    EXPECT_TRUE(program.waitFor(60s)) << "it did not end on SIGTERM";
    expectNothingLeft(program);
}

/// The game's device id, once the server in `serverData` has recorded its login. The server's
/// records are read only once it has said, into `serverSaid`, that it listens: before that it may
/// be making its tables.
std::optional<std::string> awaitLogin(Process& program, const fs::path& gameData,
                                      const fs::path& serverData, const fs::path& serverSaid) {
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (program.isRunning() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(100ms);
        const auto id = runtime::readFile(gameData / "device-id");
        if (!id || textOf(serverSaid).find("listening on ") == std::string::npos) continue;
        const std::string device = toText(*id);
        const fs::path database = serverData / server::Server::DATABASE_FILE;
        if (server::Records{database}.playerByDevice(server::sha256(device))) return device;
    }
    return std::nullopt;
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

// ---- The README's commands, with the real game of the release tree ----

/// A port that nothing listens on just now, as a player would choose one.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

enum class Way { Play, AnotherServer, Installed };

struct Command {
    std::string readme;  // as the README gives it
    Way way;
    std::vector<std::string> arguments;
};

// The release tree is built by ./check before the tests, so `./play` only checks that it is.
// One test runs them all, one after another, as the build tree takes one build at a time.
TEST(Readme, EachCommandStartsAGameThatReachesItsServer) {
    ASSERT_TRUE(fs::exists(RELEASE / "build.ninja"))
        << "This runs the release tree, which ./check builds before the tests: "
           "cmake --preset release && cmake --build --preset release --target programs";
    const std::vector<Command> commands{
        {"./play", Way::Play, {}},
        {"./play --size 1920x1080", Way::Play, {"--size", "1920x1080"}},
        {"./play --fullscreen", Way::Play, {"--fullscreen"}},
        {"TOMBSTEP_SERVER=http://127.0.0.1:N ./play", Way::AnotherServer, {}},
        {"cmake --install build/release --prefix DIR, moved, and its tombstep", Way::Installed, {}},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.readme);
        const TemporaryFolder folder;
        const fs::path said = folder.path / "said";
        const fs::path complaints = folder.path / "complaints";
        const fs::path gameData = folder.path / "data/tombstep";
        fs::path serverData = gameData;
        fs::path serverSaid = said;
        std::vector<std::string> line{"env",
                                      "-u",
                                      "TOMBSTEP_SERVER",
                                      "XDG_DATA_HOME=" + (folder.path / "data").string(),
                                      "SDL_VIDEODRIVER=offscreen",
                                      "SDL_AUDIODRIVER=dummy"};
        std::optional<Process> another;
        if (command.way == Way::AnotherServer) {
            // build/release/tombstep-server --host 0.0.0.0 --port N
            const std::string port = std::to_string(freePort());
            another.emplace(
                std::vector<std::string>{
                    "env", "XDG_DATA_HOME=" + (folder.path / "server").string(),
                    RELEASE / "tombstep-server", "--host", "0.0.0.0", "--port", port},
                folder.path / "another");
            const std::string listening = "listening on " + port + "\n";
            for (int tries = 0; tries < 500 && textOf(folder.path / "another").find(listening) ==
                                                   std::string::npos;
                 ++tries)
                std::this_thread::sleep_for(20ms);
            ASSERT_THAT(textOf(folder.path / "another"), HasSubstr("listening on " + port));
            serverData = folder.path / "server/tombstep";
            serverSaid = folder.path / "another";
            line.push_back("TOMBSTEP_SERVER=http://127.0.0.1:" + port);
        }
        if (command.way == Way::Installed) {
            ASSERT_EQ(Process({"cmake", "--install", RELEASE, "--prefix", folder.path / "prefix"},
                              {.output = said, .errors = complaints})
                          .wait(),
                      0)
                << textOf(complaints);
            fs::rename(folder.path / "prefix", folder.path / "moved");
            line.push_back(folder.path / "moved/bin/tombstep");
        } else {
            line.push_back(SOURCE / "play");
        }
        line.insert(line.end(), command.arguments.begin(), command.arguments.end());

        Process game{line, {.output = said, .errors = complaints, .ownGroup = true}};
        EXPECT_TRUE(awaitLogin(game, gameData, serverData, serverSaid))
            << "no login recorded\n"
            << textOf(said) << textOf(complaints);
        expectToStopWhole(game);
        if (command.way == Way::Play) {
            EXPECT_THAT(textOf(said), HasSubstr("ninja: no work to do."))
                << "./play built the release tree anew";
        }
        if (another) {
            EXPECT_FALSE(fs::exists(gameData / server::Server::DATABASE_FILE))
                << "a local server was started beside the other one";
            EXPECT_EQ(another->close(), 0);
        }
    }
}

}  // namespace
}  // namespace whole
