#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace whole {

/// A program that ends with this object, or with the test if that crashes.
class Process {
public:
    /// With `output`, what the program prints goes to that file.
    explicit Process(std::vector<std::string> command,
                     const std::optional<std::filesystem::path>& output = {}) {
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        _id = fork();
        if (_id < 0) throw std::runtime_error("cannot start " + command[0]);
        if (_id > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::signal(SIGPIPE, SIG_DFL);  // as a player's shell starts it, not as the tests run
        if (output) {
            const int file = open(output->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (file >= 0) dup2(file, STDOUT_FILENO);
        }
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() { close(); }

    bool isRunning() { return !reap(WNOHANG); }
    pid_t id() const { return _id; }
    /// Both give its status, which is 0 after a clean end.
    int wait() { return *reap(0); }
    int close() {
        if (isRunning()) kill(_id, SIGTERM);
        return wait();
    }
    /// At once, with no chance to clean up.
    int killHard() {
        if (isRunning()) kill(_id, SIGKILL);
        return wait();
    }

private:
    std::optional<int> reap(int flags) {
        if (int status = 0; !_status && waitpid(_id, &status, flags) == _id) _status = status;
        return _status;
    }

    pid_t _id;
    std::optional<int> _status;
};

}  // namespace whole
