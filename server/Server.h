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
/// arrived whole; only then does the HTTP library, which the same thread runs, read it and hand it
/// to the service. So a client that sends slowly, or not at all, holds nobody else up. Each
/// connection carries one request, which must have come, and its reply gone, within the deadline.
/// The doorway counts every connection from its coming to its closing against the seats, which
/// follow the open-file limit.
class Server {
public:
    static constexpr int DEFAULT_PORT = 47613;
    static constexpr const char* DATABASE_FILE = "server.sqlite";
    /// Connections at once, from the door until they close, where the open-file limit allows.
    static constexpr std::size_t MOST_SEATS = 16'384;
    /// So that one address cannot take all of them. Behind a proxy, this is the limit for everyone.
    static constexpr std::size_t SEATS_PER_ADDRESS = 32;

    struct Options {
        std::filesystem::path dataDir;
        Settings settings;
        std::string host = "127.0.0.1";
        int port = DEFAULT_PORT;  ///< 0 picks a free one
        Clock clock = systemTime;
        /// From connecting to the end of the reply, also for a client that trickles byte by byte.
        std::chrono::milliseconds deadline = std::chrono::seconds{10};
        /// At most; fewer where the open-file limit allows fewer.
        std::size_t seats = MOST_SEATS;
    };

    /// Throws when the database cannot be opened or the port is taken.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    int port() const { return _port; }
    /// Connections that it holds at once, each with a socket: waiting for their whole request,
    /// waiting their turn, or being served.
    std::size_t seats() const { return _seats; }
    /// As many as the open-file limit leaves room for, beside the server's other files.
    static std::size_t seatsAllowed();

private:
    struct Hooks;
    struct Upload;

    /// The reply to a request that has arrived whole.
    std::string answer(const Upload& upload);

    Service _service;
    ConnectionDeadlines _deadlines;
    std::size_t _seats = 0;
    int _port = -1;
    MHD_Daemon* _daemon = nullptr;
    std::optional<Doorway> _doorway;  ///< gone before the daemon, to which it hands connections
};

}  // namespace server
