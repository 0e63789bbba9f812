#pragma once

#include "server/ConnectionDeadlines.h"
#include "server/Doorway.h"
#include "server/Service.h"

#include <chrono>
#include <optional>

struct MHD_Connection;
struct MHD_Daemon;

namespace server {

/// The service behind HTTP. It listens, on threads of its own, from construction to destruction.
///
/// A doorway takes each connection in and waits, on a thread of its own, until its request has
/// arrived whole; only then does the HTTP library's thread read it and hand it to the service. So a
/// client that sends slowly, or not at all, holds nobody else up. Each connection carries one
/// request, which must have come, and its reply gone, within the deadline.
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
        /// From connecting to the end of the reply, also for a client that trickles byte by byte.
        std::chrono::milliseconds deadline = std::chrono::seconds{10};
    };

    /// Throws when the database cannot be opened or the port is taken.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    int port() const { return _port; }

private:
    struct Hooks;
    struct Upload;

    /// The reply to a request that has arrived whole.
    std::string answer(const Upload& upload);

    Service _service;
    ConnectionDeadlines _deadlines;
    int _port = -1;
    MHD_Daemon* _daemon = nullptr;
    std::optional<Doorway> _doorway;  ///< gone before the daemon, to which it hands connections
};

}  // namespace server
