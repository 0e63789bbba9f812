#pragma once

#include "playtest/Game.h"
#include "support/TestServer.h"

namespace support {

/// A real server with the baked game's settings. While it exists, games that boot talk to it.
class GameServer : public TestServer {
public:
    GameServer()
        : TestServer(server::Settings::read(
              std::filesystem::canonical("/proc/self/exe").parent_path() / "app/init.kfg")) {
        setenv("TOMBSTEP_SERVER", url().c_str(), 1);
    }
    ~GameServer() { setenv("TOMBSTEP_SERVER", _before.c_str(), 1); }

private:
    std::string _before = std::getenv("TOMBSTEP_SERVER") ? std::getenv("TOMBSTEP_SERVER") : "";
};

struct HasServer {
    GameServer server;
};

/// The whole game, with a server of its own.
class OnlineGame : public HasServer, public playtest::Game {
public:
    using Game::Game;
};

}  // namespace support
