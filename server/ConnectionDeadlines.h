#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace server {

/// Ends each connection that is still open some time after it opened, however steadily it
/// trickles, by shutting its socket down on a thread of its own. The server then sees it close.
class ConnectionDeadlines {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit ConnectionDeadlines(Duration limit);
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;
    ~ConnectionDeadlines();

    /// A socket must be forgotten before it is closed, since its number is then free for another.
    /// One that is opened again, as it is handed on, keeps the time that it was first given.
    void opened(int socket);
    void forget(int socket);

private:
    void watch();

    const Duration _limit;
    std::mutex _mutex;
    std::condition_variable _stop;
    bool _stopping = false;
    std::unordered_map<int, std::chrono::steady_clock::time_point> _due;
    std::thread _watcher;
};

}  // namespace server
