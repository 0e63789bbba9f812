#include "server/Server.h"

#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return fs::path{data} / "tombstep";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".local/share/tombstep";
}

/// The server holds a socket for each connection, and takes as many as it may open files for, so
/// it asks for all that the system allows it.
void allowAllFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void serveUntilInterrupted(const server::Server::Options& options) {
    // Blocked before the server's threads exist, so that only sigwait() hears them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::Server server{options};
    if (server.seats() < server::Server::MOST_SEATS) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        std::fprintf(stderr,
                     "tombstep-server: %zu files may be opened, enough for %zu connections at once "
                     "of %zu\n",
                     static_cast<std::size_t>(files.rlim_cur), server.seats(),
                     server::Server::MOST_SEATS);
    }
    // Unlike fmt::print, never throws: a full disk that holds the log must not stop the server.
    std::fputs(fmt::format("seats {} connections at once, {} from one address\n", server.seats(),
                           server::Server::SEATS_PER_ADDRESS)
                   .c_str(),
               stdout);
    std::fputs(fmt::format("listening on {}\n", server.port()).c_str(), stdout);
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::Server::Options options;
    std::string dataDir = defaultDataDir();
    std::string appDir = fs::read_symlink("/proc/self/exe").parent_path() / "app";

    CLI::App app{"Highscores, names, time and payment reports for Tombstep."};
    app.option_defaults()->always_capture_default();
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--port", options.port, "The port; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--host", options.host, "The address to listen on");
    app.add_option("--data-dir", dataDir, "Where the database is kept");
    app.add_option("--app-dir", appDir, "Where the game's init.kfg lies");
    CLI11_PARSE(app, argc, argv);

    options.dataDir = dataDir;
    options.settings = server::Settings::read(fs::path{appDir} / "init.kfg");
    allowAllFiles();
    serveUntilInterrupted(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tombstep-server: %s\n", error.what());
    return EXIT_FAILURE;
}
