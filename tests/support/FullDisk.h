#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace support {

/// While it lives, no file of this program can grow, as on a full disk, and stderr goes to a log on
/// that disk, so that a line written there fails too. Keep what it covers short: a failed
/// expectation cannot be printed to a file either.
class FullDisk {
public:
    FullDisk()
        : _log(std::filesystem::temp_directory_path() / fmt::format("tombstep-log-{}", getpid())) {
        _logFile = std::fopen(_log.c_str(), "w");
        if (!_logFile) throw std::runtime_error("cannot make " + _log.string());
        // Already longer than any file may now grow.
        std::fputs(std::string(200, '.').c_str(), _logFile);
        std::fflush(_logFile);
        std::fflush(stderr);
        _stderrWas = dup(STDERR_FILENO);
        dup2(fileno(_logFile), STDERR_FILENO);
        _handlerWas = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_limitWas);
        const rlimit full{100, _limitWas.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limitWas);
        std::signal(SIGXFSZ, _handlerWas);
        std::fflush(stderr);
        dup2(_stderrWas, STDERR_FILENO);
        close(_stderrWas);
        std::fclose(_logFile);
        std::error_code ignored;
        std::filesystem::remove(_log, ignored);
    }

private:
    std::filesystem::path _log;
    std::FILE* _logFile = nullptr;
    int _stderrWas = -1;
    void (*_handlerWas)(int) = SIG_DFL;
    rlimit _limitWas{};
};

}  // namespace support
