#pragma once

#include "server/ConnectionDeadlines.h"

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/socket.h>

namespace server {

/// Takes connections in, on a thread of its own, and hands each on only once its whole request has
/// come, so that what serves them never waits on a client, and never meets a head that it would
/// answer in its own way. Until then a connection only waits in a room of its own, where it is
/// read but not taken from its socket.
///
/// When every seat in the room is taken and someone else is waiting to come in, the connection
/// that has waited longest makes room for them, once it has had its grace: a game sends its whole
/// request at once, and a crowd that sends nothing then holds no seat for longer than the grace.
class Doorway {
public:
    using Duration = std::chrono::steady_clock::duration;

    struct Limits {
        std::size_t seats = 0;
        std::size_t seatsPerAddress = 0;
        /// The request line and the headers, with the blank line after them. A longer head is
        /// refused with 431.
        std::size_t largestHead = 0;
        /// A longer body is not waited for, but left for the one who serves it to refuse.
        std::size_t largestBody = 0;
        Duration grace{};
    };

    /// What became of a request's first bytes.
    struct Verdict {
        enum Kind { INCOMPLETE, WHOLE, REFUSED };
        Kind kind = INCOMPLETE;
        std::size_t needed = 0;  ///< INCOMPLETE: the bytes in all that may make it whole
        unsigned status = 0;     ///< REFUSED: 400 or 431
    };
    /// The request is whole once its head has ended and as much body has followed as it states.
    /// A head too long, or a `Content-Length` that is not a number, is refused; other faults are
    /// left to the one who serves it.
    static Verdict judge(std::string_view start, const Limits& limits);

    /// Takes a socket whose whole request waits in it to be read, and the address it comes from.
    using Admit = std::function<void(int socket, const sockaddr_storage& from, socklen_t size)>;

    /// From now on, `listener` is this doorway's, and each connection that it takes in is given to
    /// `deadlines` until it closes it or admits it. `refusal` is the body of a refusal.
    Doorway(int listener, const Limits& limits, ConnectionDeadlines& deadlines, Admit admit,
            std::string refusal);
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;
    ~Doorway();

private:
    struct Guest {
        int socket = -1;
        sockaddr_storage from{};
        socklen_t fromSize = 0;
        std::chrono::steady_clock::time_point since;
        bool isLeaving = false;  ///< refused: read until it closes, so that the refusal arrives
        std::size_t drained = 0;
    };

    void run();
    /// Whether a newcomer would find a seat, or one that it may take.
    bool isOpen(std::chrono::steady_clock::time_point now) const;
    void takeIn();
    /// False once the guest is gone from the room.
    bool look(Guest& guest, short events);
    void refuse(Guest& guest, unsigned status);
    void close(Guest& guest);

    const Limits _limits;
    ConnectionDeadlines& _deadlines;
    const Admit _admit;
    const std::string _refusal;
    const int _listener;
    int _wake[2] = {-1, -1};
    std::vector<Guest> _guests;
    std::vector<char> _start;  ///< a copy of the first bytes waiting in a socket
    std::thread _thread;
};

}  // namespace server
