#pragma once

#include "server/Service.h"

#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// The service behind HTTP. It listens, on threads of its own, from construction to destruction.
class Server {
public:
    static constexpr int DEFAULT_PORT = 47613;
    static constexpr const char* DATABASE_FILE = "server.sqlite";

    struct Options {
        std::filesystem::path dataDir;
        Settings settings;
        std::string host = "127.0.0.1";
        int port = DEFAULT_PORT;  ///< 0 picks a free one
        Clock clock = systemTime;
    };

    /// Throws when the database cannot be opened or the port is taken.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    int port() const { return _port; }

private:
    void route();

    Service _service;
    std::unique_ptr<httplib::Server> _http;
    int _port;
    std::thread _listener;
};

}  // namespace server
