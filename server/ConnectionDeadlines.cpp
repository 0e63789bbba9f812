#include "server/ConnectionDeadlines.h"

#include <algorithm>

#include <sys/socket.h>

namespace server {

ConnectionDeadlines::ConnectionDeadlines(Duration limit)
    : _limit(limit), _watcher([this] { watch(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
    {
        const std::scoped_lock lock{_mutex};
        _stopping = true;
    }
    _stop.notify_one();
    _watcher.join();
}

void ConnectionDeadlines::opened(int socket) {
    const std::scoped_lock lock{_mutex};
    _due.try_emplace(socket, std::chrono::steady_clock::now() + _limit);
}

void ConnectionDeadlines::forget(int socket) {
    const std::scoped_lock lock{_mutex};
    _due.erase(socket);
}

void ConnectionDeadlines::watch() {
    using namespace std::chrono_literals;
    // A tenth of the limit late at most, and no busier than a hundred times a second.
    const Duration period = std::clamp<Duration>(_limit / 10, 10ms, 1s);
    std::unique_lock lock{_mutex};
    while (!_stop.wait_for(lock, period, [this] { return _stopping; })) {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(_due, [now](const auto& entry) {
            const auto& [socket, due] = entry;
            if (due > now) return false;
            // Still open, since it is only closed once forgotten, and that waits for this lock.
            shutdown(socket, SHUT_RDWR);
            return true;
        });
    }
}

}  // namespace server
