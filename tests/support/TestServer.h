#pragma once

#include "server/Server.h"

#include <atomic>
#include <cstdlib>

namespace support {

/// The real server on a free loopback port, with a database of its own that ends with it.
class TestServer {
public:
    /// To serve a baked game, pass `server::Settings::read(appDir / "init.kfg")`.
    explicit TestServer(server::Settings settings = {"testsecret12", 4711, 815},
                        std::chrono::milliseconds deadline = server::Server::Options{}.deadline,
                        std::size_t seats = server::Server::MOST_SEATS)
        : _settings(std::move(settings)), _deadline(deadline), _seats(seats) {
        std::string folder = std::filesystem::temp_directory_path() / "tombstep-server-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
        _dataDir = folder;
        start();
    }

    ~TestServer() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    /// After a stop it comes back on the same port, with what it had stored.
    void start() {
        _server.emplace(server::Server::Options{.dataDir = _dataDir,
                                                .settings = _settings,
                                                .port = _port,
                                                .clock = [this] { return time.load(); },
                                                .deadline = _deadline,
                                                .seats = _seats});
        _port = _server->port();
    }
    void stop() { _server.reset(); }
    void restart() {
        stop();
        start();
    }
    /// Copies what it has stored into `folder`, for `goBackTo`.
    void copyTo(const std::filesystem::path& folder) {
        stop();
        std::filesystem::copy(_dataDir, folder, std::filesystem::copy_options::recursive);
        start();
    }
    /// Forgets what it stored since that copy.
    void goBackTo(const std::filesystem::path& folder) {
        stop();
        std::filesystem::remove_all(_dataDir);
        std::filesystem::copy(folder, _dataDir, std::filesystem::copy_options::recursive);
        start();
    }

    int port() const { return _port; }
    std::size_t seats() const { return _server->seats(); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    const server::Settings& settings() const { return _settings; }
    /// A second connection to its database, to see what it has stored.
    server::Records records() const {
        return server::Records{_dataDir / server::Server::DATABASE_FILE};
    }

    /// Its clock, in milliseconds since the epoch. It moves only when a test moves it.
    std::atomic<std::int64_t> time{1'700'000'000'000};

private:
    server::Settings _settings;
    std::chrono::milliseconds _deadline;
    std::size_t _seats;
    std::filesystem::path _dataDir;
    int _port = 0;
    std::optional<server::Server> _server;
};

}  // namespace support
