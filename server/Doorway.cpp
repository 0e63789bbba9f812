#include "server/Doorway.h"

#include "server/Probes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

namespace server {
namespace {

/// What a refused guest may still send before it is cut off: the rest of a request that it had
/// under way, so that the refusal reaches it instead of a reset.
constexpr std::size_t MOST_AFTER_REFUSAL = 64 * 1024;
/// Guests looked at in one go; any others are seen at the next.
constexpr int MOST_SEEN_AT_ONCE = 256;
/// Connections in a row that may fail to be taken in, each for a fault of its own, before the
/// fault is taken for the server's own.
constexpr int MOST_RETRIES = 64;

/// Whether accept4 failed only for the connection that it would have given, which is gone: the
/// next one may be taken at once. Linux passes on the network errors pending on a new connection.
bool isFaultOfThatConnection(int error) {
    switch (error) {
    case EINTR:
    case ECONNABORTED:
    case EPROTO:
    case ENOPROTOOPT:
    case EHOSTDOWN:
    case ENONET:
    case EHOSTUNREACH:
    case EOPNOTSUPP:
    case ENETUNREACH:
    case ENETDOWN:
    case ETIMEDOUT: return true;
    default: return false;
    }
}

}  // namespace

Doorway::Doorway(int listener, const Limits& limits, ConnectionDeadlines& deadlines, Admit admit,
                 std::string refusal, Serving serving)
    : _limits(limits),
      _deadlines(deadlines),
      _admit(std::move(admit)),
      _serving(std::move(serving)),
      _refusal(std::move(refusal)),
      _listener(listener),
      _start(limits.largestHead + limits.largestBody + 1) {
    _room = epoll_create1(EPOLL_CLOEXEC);
    if (_room < 0 || pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(_listener);
        if (_room >= 0) ::close(_room);
        throw std::runtime_error("cannot make the doorway's pipe or its room");
    }
    _thread = std::thread{[this] { run(); }};
}

Doorway::~Doorway() {
    stop();
    for (Guest& guest : _guests)
        close(guest);
    ::close(_listener);
    ::close(_room);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

void Doorway::stop() {
    if (!_thread.joinable()) return;
    _isStopping = true;
    wake();
    _thread.join();
}

void Doorway::wake() {
    const char byte = 0;
    // A full pipe wakes the thread as well.
    if (write(_wake[1], &byte, 1) != 1 && errno != EAGAIN) std::abort();
}

void Doorway::run() {
    using namespace std::chrono_literals;
    std::vector<epoll_event> seen(MOST_SEEN_AT_ONCE);
    while (!_isStopping) {
        admitWaiting();
        serve();
        const auto now = Clock::now();
        // Told before the seats are counted, so that a leaving after the count wakes the loop.
        _waitsForALeaving = true;
        const bool isFull = !hasSeat();
        const bool isQueued = std::ranges::any_of(_guests, &Guest::isWhole);
        // Otherwise nothing waits on a leaving, and the loop sleeps through it.
        _waitsForALeaving = isFull || isQueued;
        // Someone waits for a seat, or for their turn to be served.
        const bool isWanted = isQueued || (isFull && probes::waitingAtDoor(_listener) > 0);
        const bool isServing = watchReplies(now, isWanted);
        const bool isOpen = !isFull || oldestIdle(now) != _guests.end();

        // The guests wait in an epoll set of their own, so that a room full of silent ones costs
        // nothing until one of them moves.
        std::array<pollfd, 4> polled{{{.fd = _wake[0], .events = POLLIN},
                                      {.fd = isOpen ? _listener : -1, .events = POLLIN},
                                      {.fd = _serving.ready, .events = POLLIN},
                                      {.fd = _room, .events = POLLIN}}};
        int timeout = -1;
        if (isFull || isQueued || isServing) {
            // Those behind the door are seen only by looking, and replies are watched for progress.
            timeout = static_cast<int>(
                std::chrono::ceil<std::chrono::milliseconds>(_limits.grace / 10).count());
        }
        if (const int due = _serving.due(); due >= 0) {
            timeout = timeout < 0 ? due : std::min(timeout, due);
        }
        if (const auto paused = pauseLeft(now); paused > 0) {
            timeout = timeout < 0 ? paused : std::min(timeout, paused);
        }
        if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) {
            // Nobody would be let in any more, so nobody is served.
            std::fprintf(stderr, "tombstep-server: cannot wait for connections: %s\n",
                         std::strerror(errno));
            std::_Exit(EXIT_FAILURE);
        }
        if (polled[0].revents != 0) {
            char drained[64];
            while (read(_wake[0], drained, sizeof drained) > 0)
                continue;
        }

        const int moved =
            polled[3].revents != 0 ? epoll_wait(_room, seen.data(), MOST_SEEN_AT_ONCE, 0) : 0;
        for (int i = 0; i < moved; ++i) {
            const auto guest = std::ranges::find(_guests, seen[i].data.fd, &Guest::socket);
            // Epoll's events have the values of poll's.
            const auto events = static_cast<short>(seen[i].events);
            if (guest == _guests.end()) continue;
            if (look(*guest, events)) {
                watch(*guest);
            } else {
                guest->socket = -1;
            }
        }
        std::erase_if(_guests, [](const Guest& guest) { return guest.socket < 0; });
        if (polled[1].revents != 0) takeIn();
    }
}

std::vector<Doorway::Guest>::iterator Doorway::oldestIdle(Clock::time_point now) {
    // The room is in the order that they came.
    const auto oldest = std::ranges::find_if(
        _guests, [](const Guest& guest) { return guest.socket >= 0 && !guest.isWhole; });
    if (oldest == _guests.end() || oldest->since + _limits.grace > now) return _guests.end();
    return oldest;
}

bool Doorway::makeRoom(Clock::time_point now) {
    const auto oldest = oldestIdle(now);
    if (oldest == _guests.end()) return false;
    close(*oldest);
    _guests.erase(oldest);
    return true;
}

void Doorway::takeIn() {
    int retries = 0;
    while (!_isStopping) {
        if (!hasSeat() && !makeRoom(Clock::now())) break;
        Guest guest{.fromSize = sizeof(sockaddr_storage), .since = Clock::now()};
        guest.socket = accept4(_listener, reinterpret_cast<sockaddr*>(&guest.from), &guest.fromSize,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (guest.socket < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            if (isFaultOfThatConnection(errno) && ++retries <= MOST_RETRIES) continue;
            // Out of sockets, or of memory for one, or a fault that the next try would meet
            // again.
            pauseTakingIn();
            break;
        }
        retries = 0;
        forgetEarlierHolder(guest.socket);
        const std::string from = addressKey(guest.from);
        {
            const std::scoped_lock lock{_mutex};
            if (!takeSeat(from)) {
                ::close(guest.socket);
                continue;
            }
        }
        _deadlines.opened(guest.socket);
        _guests.push_back(guest);
        // A request that waited behind the door may well have come whole meanwhile.
        if (!look(_guests.back(), POLLIN)) {
            _guests.pop_back();
            // Handed on at once, as nearly every request is. A lone client's next request comes
            // only after this one's answer, so the next poll tells of it, and one who comes alone
            // costs no call that finds nobody; in a crowd, the others are taken in at once.
            if (isServingAlone()) break;
        } else if (hasWaitedOut(_guests.back())) {
            close(_guests.back());
            _guests.pop_back();
        } else {
            watch(_guests.back());
        }
    }
}

bool Doorway::hasWaitedOut(const Guest& guest) const {
    // Behind a crowd that comes back as soon as it is cut, the kernel's queue is mostly that
    // crowd, and a player who came after it would wait for each of them to have a seat and its
    // grace. One that has sent nothing for its grace while waiting there has had it already.
    if (guest.isWhole || guest.isLeaving || probes::silentFor(guest.socket) < _limits.grace)
        return false;
    return !hasSeat() || probes::waitingAtDoor(_listener) > 0;
}

bool Doorway::look(Guest& guest, short events) {
    const bool hasClosed = (events & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    if (guest.isWhole) {
        if (!hasClosed) return true;
        close(guest);
        return false;
    }
    if (guest.isLeaving) {
        const ssize_t got = recv(guest.socket, _start.data(), _start.size(), MSG_DONTWAIT);
        const bool isDone = got == 0 || (got < 0 && errno != EAGAIN) || hasClosed;
        guest.drained += got > 0 ? static_cast<std::size_t>(got) : 0;
        if (!isDone && guest.drained <= MOST_AFTER_REFUSAL) return true;
        close(guest);
        return false;
    }
    const ssize_t got = recv(guest.socket, _start.data(), _start.size(), MSG_PEEK | MSG_DONTWAIT);
    if (got < 0 && errno == EAGAIN && !hasClosed) return true;
    const std::string_view start{_start.data(), got > 0 ? static_cast<std::size_t>(got) : 0};
    const Verdict verdict = judge(start, _limits);
    if (verdict.kind == Verdict::WHOLE) {
        if (guest.isInvited) {
            const std::scoped_lock lock{_mutex};
            _bodiesOfInvited[guest.socket] = start.substr(verdict.bodyStart, verdict.bodySize);
        }
        // Only its closing matters from now on.
        if (guest.wakesAt != 1) probes::wakeAt(guest.socket, 1);
        guest.wakesAt = 1;
        guest.isWhole = true;
        return !admit(guest);
    }
    if (verdict.kind == Verdict::REFUSED) {
        refuse(guest, verdict.status);
        return true;
    }
    if (hasClosed || got <= 0) {
        // Gone, or cut at its deadline, before its request was whole.
        close(guest);
        return false;
    }
    if (verdict.isWaitingToGoOn && !guest.isInvited) invite(guest);
    probes::wakeAt(guest.socket, verdict.needed);
    guest.wakesAt = verdict.needed;
    return true;
}

void Doorway::admitWaiting() {
    std::vector<Guest*> waiting;
    for (Guest& guest : _guests) {
        if (guest.socket >= 0 && guest.isWhole) waiting.push_back(&guest);
    }
    if (waiting.empty()) return;
    // An address's next turn: how many of it are served, and how many of it wait before it.
    std::unordered_map<std::string, std::size_t> turnOf;
    {
        const std::scoped_lock lock{_mutex};
        if (_served.size() >= _limits.served) return;
        for (const auto& [socket, served] : _served)
            ++turnOf[served.from];
    }
    // Turns go round the addresses, the oldest first at each turn. Otherwise a crowd from a few
    // addresses whose replies stall would have a player wait for all of its turns, each a grace
    // long, instead of at most one.
    std::vector<std::pair<std::size_t, std::size_t>> order;  // turn, place in the room
    order.reserve(waiting.size());
    for (std::size_t i = 0; i < waiting.size(); ++i)
        order.emplace_back(turnOf[addressKey(waiting[i]->from)]++, i);
    std::ranges::sort(order);
    for (const auto& [turn, place] : order) {
        if (!admit(*waiting[place])) break;
        waiting[place]->socket = -1;
    }
    std::erase_if(_guests, [](const Guest& guest) { return guest.socket < 0; });
}

void Doorway::watch(Guest& guest) {
    // A whole request is not read again: only its closing matters.
    const std::uint32_t events = guest.isWhole ? EPOLLRDHUP : EPOLLIN | EPOLLRDHUP;
    if (events == guest.watchedFor) return;
    epoll_event watched{.events = events, .data = {.fd = guest.socket}};
    const int how = guest.watchedFor == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
    if (epoll_ctl(_room, how, guest.socket, &watched) == 0) guest.watchedFor = events;
}

bool Doorway::admit(Guest& guest) {
    if (_isStopping) return false;
    std::string from = addressKey(guest.from);
    {
        const std::scoped_lock lock{_mutex};
        if (_served.size() >= _limits.served) return false;
        // Before it is handed on, since it may close at once.
        _served.emplace(guest.socket,
                        Served{.from = std::move(from), .lastProgress = Clock::now()});
    }
    // Its socket stays open, and the room must not hear of it again.
    if (guest.watchedFor != 0) epoll_ctl(_room, EPOLL_CTL_DEL, guest.socket, nullptr);
    guest.watchedFor = 0;
    if (!_admit(guest.socket, guest.from, guest.fromSize)) {
        // It is closed already; its number may be another's by now.
        _deadlines.forget(guest.socket);
        left(guest.socket);
    }
    return true;
}

bool Doorway::isServingAlone() const {
    const std::scoped_lock lock{_mutex};
    return _served.size() <= 1;
}

void Doorway::serve() {
    const auto start = Clock::now();
    _serving.run();
    // A request that waited on the database, say: meanwhile nobody watched.
    if (Clock::now() - start >= _limits.grace / 10) _wasServingLong = true;
}

bool Doorway::watchReplies(Clock::time_point now, bool mayCut) {
    const std::scoped_lock lock{_mutex};
    if (_served.empty()) return false;
    if (now - _lastWatch < _limits.grace / 10) return true;
    _lastWatch = now;
    const bool wasServingLong = std::exchange(_wasServingLong, false);
    std::vector<int> dropped;
    for (auto& [socket, served] : _served) {
        if (served.isCut) continue;
        const auto progress = probes::replyProgress(socket);
        if (!progress) {
            // Its leaving, which waits for this lock, would have counted it out: the library
            // closed it without a word, and its number is free or another file's.
            if (errno == EBADF || errno == ENOTSOCK) dropped.push_back(socket);
            continue;
        }
        if (progress->acknowledged != served.acknowledged || progress->unsent == 0 ||
            wasServingLong) {
            served.acknowledged = progress->acknowledged;
            served.lastProgress = now;
        } else if (mayCut && served.lastProgress + _limits.grace <= now) {
            // Still open, since it is only closed once it has left, and that waits for this lock.
            // The one who serves it sees it end, and closes it.
            shutdown(socket, SHUT_RDWR);
            served.isCut = true;
        }
    }
    for (const int socket : dropped) {
        release(_served.find(socket));
        _deadlines.forget(socket);
    }
    return !_served.empty();
}

void Doorway::refuse(Guest& guest, unsigned status) {
    // Taken from the socket, so that closing it later does not reset the connection.
    int reads = 4;
    while (reads-- > 0 && recv(guest.socket, _start.data(), _start.size(), MSG_DONTWAIT) > 0)
        continue;
    const char* reason = status == 431 ? "Request Header Fields Too Large" : "Bad Request";
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: application/json\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    status, reason, _refusal.size(), _refusal);
    send(guest.socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(guest.socket, SHUT_WR);
    probes::wakeAt(guest.socket, 1);
    guest.isLeaving = true;
}

void Doorway::invite(Guest& guest) {
    constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";
    // So short that it fits the empty send buffer of a connection that has sent only its head.
    send(guest.socket, GO_ON.data(), GO_ON.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    guest.isInvited = true;
}

}  // namespace server
