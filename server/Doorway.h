#pragma once

#include "server/ConnectionDeadlines.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/socket.h>

namespace server {

/// Takes connections in, on a thread of its own, and hands each on only once its whole request has
/// come, so that what serves them never waits on a client, and never meets a head that it would
/// answer in its own way. Until then a connection only waits in a room of its own, where it is
/// read but not taken from its socket. What serves them runs on the same thread, whenever the
/// doorway has handed someone on or its sockets are ready, so that a request that comes whole wakes
/// one thread, not two.
///
/// A connection holds its seat from the door until it closes, also while it is served, so the
/// seats never need more sockets than the server may open. Those served are never more than the
/// one who serves them has room for: a whole request waits in the room for its turn, and turns go
/// round the addresses, so that many from one address make nobody else wait for all of theirs.
///
/// When every seat is taken and someone else is waiting to come in, the connection that has waited
/// longest without its whole request makes room for them, once it has had its grace: a game sends
/// its whole request at once, and a crowd that sends nothing then holds no seat for longer than the
/// grace. One being served whose reply has made no progress for the grace gives up its seat in the
/// same way, while anyone waits for a seat or for their turn to be served. One that has sent
/// nothing for the grace while it waited behind the door has had it, and is turned away when its
/// turn comes, while others want its seat.
class Doorway {
public:
    using Duration = std::chrono::steady_clock::duration;

    struct Limits {
        /// Connections at once, in the room and served, each a socket.
        std::size_t seats = 0;
        std::size_t seatsPerAddress = 0;
        /// Connections handed on and not yet closed, at most.
        std::size_t served = 0;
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
        /// INCOMPLETE: the client waits to be told to go on before it sends the body.
        bool isWaitingToGoOn = false;
        /// WHOLE with a body: where it begins and how long it is.
        std::size_t bodyStart = 0;
        std::size_t bodySize = 0;
    };
    /// The request is whole once its head has ended and as much body has followed as it states.
    /// A head too long, or a `Content-Length` that is not a number or has a blank after its digits,
    /// is refused; other faults are left to the one who serves it.
    static Verdict judge(std::string_view start, const Limits& limits);

    /// Takes a socket whose whole request waits in it to be read, and the address it comes from.
    /// False when it could not, and has closed the socket.
    using Admit = std::function<bool(int socket, const sockaddr_storage& from, socklen_t size)>;

    /// What serves the admitted connections, driven by the doorway's thread.
    struct Serving {
        /// Readable when any of its connections can move; -1 for none.
        int ready = -1;
        /// Moves every connection that can, without waiting.
        std::function<void()> run = [] {};
        /// Milliseconds until it must run again although nothing is ready; -1 for never.
        std::function<int()> due = [] { return -1; };
    };

    /// From now on, `listener` is this doorway's, and each connection that it takes in is given to
    /// `deadlines` until it closes it or admits it. `refusal` is the body of a refusal. Those
    /// admitted are served by `serving`, on the doorway's thread, unless `admit` serves them
    /// elsewhere.
    Doorway(int listener, const Limits& limits, ConnectionDeadlines& deadlines, Admit admit,
            std::string refusal, Serving serving);
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;
    ~Doorway();

    /// An admitted socket is about to be closed, on any thread: its seat is free.
    void left(int socket);
    /// Takes nobody in any more, and admits nobody; `left` may still be called until destruction.
    void stop();

    /// The body of the request on this socket, if this doorway told its client to go on
    /// (`Expect: 100-continue`); once. The library would tell the client a second time, unless it
    /// is answered from this copy as soon as its head is read. Any thread may ask.
    std::optional<std::string> takeBodyOfInvited(int socket);

private:
    using Clock = std::chrono::steady_clock;

    struct Guest {
        int socket = -1;
        sockaddr_storage from{};
        socklen_t fromSize = 0;
        Clock::time_point since;
        bool isLeaving = false;  ///< refused: read until it closes, so that the refusal arrives
        bool isWhole = false;    ///< waits for its turn to be served
        std::size_t drained = 0;
        bool isInvited = false;        ///< told to go on and send its body
        std::size_t wakesAt = 1;       ///< the bytes waiting in its socket that wake the doorway
        std::uint32_t watchedFor = 0;  ///< its events in the room's epoll set; 0 while not in it
    };
    /// One handed on. Its socket stays open until `left`, which waits for the lock.
    struct Served {
        std::string from;
        Clock::time_point lastProgress;
        std::uint64_t acknowledged = 0;  ///< bytes of the reply that have arrived
        bool isCut = false;
    };

    void run();
    /// Whether a newcomer would find a seat.
    bool hasSeat() const;
    /// Every seat is taken and given back through these two, under the lock, from the door until
    /// the connection closes. False when the address has all of its own already.
    bool takeSeat(const std::string& from);
    void giveBackSeat(const std::string& from);
    /// Nobody is taken in until a seat is given up, or for a moment, since the system may have
    /// room again by then while nobody leaves.
    void pauseTakingIn();
    /// Milliseconds until a newcomer may be taken in again, after the system had no socket.
    int pauseLeft(Clock::time_point now) const;
    /// Closes the guest that has waited longest without its whole request, once it has had its
    /// grace. False when there is none.
    bool makeRoom(Clock::time_point now);
    /// The guest that `makeRoom` would close, or the end.
    std::vector<Guest>::iterator oldestIdle(Clock::time_point now);
    void takeIn();
    /// False once the guest is gone from the room.
    bool look(Guest& guest, short events);
    /// Whether a guest just taken in, still without its whole request, has had its grace already
    /// behind the door while others want its seat.
    bool hasWaitedOut(const Guest& guest) const;
    /// Hands on the whole requests while there is room, a turn for each address in its turn, and of
    /// one address in the order that they came.
    void admitWaiting();
    /// False when the guest is still waiting for room to be served.
    bool admit(Guest& guest);
    /// Has the room's epoll set tell of what matters of a guest that stays.
    void watch(Guest& guest);
    /// Watches every reply being served for progress, a tenth of the grace apart, so that each
    /// one's grace counts from its own last progress, whenever it was; and when `mayCut`, cuts
    /// those that have made none for the grace. Whether any is being served.
    bool watchReplies(Clock::time_point now, bool mayCut);
    /// Lets what serves move every connection that can.
    void serve();
    /// Whether at most one is being served.
    bool isServingAlone() const;
    /// Counts out one handed on that was closed without a word of its leaving. Under the lock.
    void release(std::unordered_map<int, Served>::iterator served);
    /// `socket` has just been given out again, so whoever held that number before has closed it.
    void forgetEarlierHolder(int socket);
    /// The address without its port, as bytes.
    static std::string addressKey(const sockaddr_storage& from);
    void refuse(Guest& guest, unsigned status);
    void invite(Guest& guest);
    void close(Guest& guest);
    void wake();

    const Limits _limits;
    ConnectionDeadlines& _deadlines;
    const Admit _admit;
    const Serving _serving;
    const std::string _refusal;
    const int _listener;
    int _wake[2] = {-1, -1};
    int _room = -1;  ///< an epoll set of the guests' sockets
    std::atomic<bool> _isStopping = false;
    /// Someone waits for a seat or for their turn to be served, so a leaving must wake the doorway.
    std::atomic<bool> _waitsForALeaving = false;
    std::vector<Guest> _guests;  ///< in the order that they came
    Clock::time_point _lastWatch;
    /// Serving took so long that replies went unwatched: the next watch cannot tell since when
    /// they have stalled, and counts them all from then.
    bool _wasServingLong = false;
    std::vector<char> _start;  ///< a copy of the first bytes waiting in a socket

    mutable std::mutex _mutex;  ///< for what follows, which `left` changes
    std::unordered_map<int, Served> _served;
    std::size_t _seated = 0;                                ///< in the room and served
    std::unordered_map<std::string, std::size_t> _seatsOf;  ///< by address, in the room and served
    std::unordered_map<int, std::string> _bodiesOfInvited;  ///< by socket, until taken or left
    /// Since the system had no socket to give: nobody is taken in until a seat is given up, or
    /// until then.
    Clock::time_point _pausedUntil;

    std::thread _thread;
};

}  // namespace server
