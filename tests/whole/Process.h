#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace whole {

/// A program that ends with this object, or with the test if that crashes.
class Process {
public:
    struct Start {
        std::optional<std::filesystem::path> output;  ///< where what it prints goes
        std::optional<std::filesystem::path> errors;  ///< where what it complains of goes
        /// In a process group of its own, which holds what it starts too. Whatever of the group
        /// is left is killed when this object ends.
        bool ownGroup = false;
    };

    /// With `output`, what the program prints goes to that file.
    explicit Process(std::vector<std::string> command,
                     const std::optional<std::filesystem::path>& output = {})
        : Process(std::move(command), Start{.output = output}) {}

    Process(std::vector<std::string> command, const Start& start) : _ownGroup(start.ownGroup) {
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        _id = fork();
        if (_id < 0) throw std::runtime_error("cannot start " + command[0]);
        if (_id > 0) {
            if (_ownGroup) setpgid(_id, _id);
            return;
        }
        if (_ownGroup) setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::signal(SIGPIPE, SIG_DFL);  // as a player's shell starts it, not as the tests run
        for (const auto& [file, stream] :
             {std::pair{start.output, STDOUT_FILENO}, std::pair{start.errors, STDERR_FILENO}}) {
            if (!file) continue;
            const int opened = open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (opened >= 0) dup2(opened, stream);
        }
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() {
        if (_ownGroup) kill(-_id, SIGKILL);
        close();
    }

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
    /// Its status, once it has ended within `patience`.
    std::optional<int> waitFor(std::chrono::milliseconds patience) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (isRunning() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
        return reap(WNOHANG);
    }
    /// The names of the programs of its group that have not ended. One that has ended is not
    /// among them, even while nobody has yet collected its status.
    std::vector<std::string> groupLeft() const {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator{"/proc"}) {
            const std::string number = entry.path().filename();
            if (number.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream stat{entry.path() / "stat"};
            std::string text{std::istreambuf_iterator<char>{stat}, {}};
            const std::size_t nameEnd = text.rfind(')');
            if (nameEnd == std::string::npos) continue;
            char state = 0;
            int parent = 0;
            int group = 0;
            if (std::sscanf(text.c_str() + nameEnd + 1, " %c %d %d", &state, &parent, &group) != 3)
                continue;
            if (group != _id || state == 'Z') continue;
            left.push_back(text.substr(text.find('(') + 1, nameEnd - text.find('(') - 1));
        }
        return left;
    }

private:
    std::optional<int> reap(int flags) {
        if (int status = 0; !_status && waitpid(_id, &status, flags) == _id) _status = status;
        return _status;
    }

    pid_t _id;
    bool _ownGroup;
    std::optional<int> _status;
};

}  // namespace whole
