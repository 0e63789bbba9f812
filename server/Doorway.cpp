#include "server/Doorway.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <unistd.h>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// What a refused guest may still send before it is cut off: the rest of a request that it had
/// under way, so that the refusal reaches it instead of a reset.
constexpr std::size_t MOST_AFTER_REFUSAL = 64 * 1024;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Where the blank line after the headers ends, or npos.
std::size_t endOfHead(std::string_view start) {
    // A client may send an empty line or two before its request line.
    const std::size_t first = std::min(start.find_first_not_of("\r\n"), start.size());
    const std::size_t crlf = start.find("\r\n\r\n", first);
    const std::size_t lf = start.find("\n\n", first);
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return std::string_view::npos;
    return crlf < lf ? crlf + 4 : lf + 2;
}

bool isSameAddress(const sockaddr_storage& one, const sockaddr_storage& other) {
    if (one.ss_family != other.ss_family) return false;
    if (one.ss_family == AF_INET6) {
        return std::memcmp(&reinterpret_cast<const sockaddr_in6&>(one).sin6_addr,
                           &reinterpret_cast<const sockaddr_in6&>(other).sin6_addr,
                           sizeof(in6_addr)) == 0;
    }
    return reinterpret_cast<const sockaddr_in&>(one).sin_addr.s_addr ==
           reinterpret_cast<const sockaddr_in&>(other).sin_addr.s_addr;
}

/// Poll wakes for this socket once this many bytes wait in it, or it closes.
void wakeAt(int socket, std::size_t bytes) {
    const int count = static_cast<int>(bytes);
    setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &count, sizeof count);
}

}  // namespace

Doorway::Verdict Doorway::judge(std::string_view start, const Limits& limits) {
    const std::size_t end = endOfHead(start);
    if (end == std::string_view::npos) {
        if (start.size() > limits.largestHead) return {.kind = Verdict::REFUSED, .status = 431};
        return {.kind = Verdict::INCOMPLETE, .needed = start.size() + 1};
    }
    if (end > limits.largestHead) return {.kind = Verdict::REFUSED, .status = 431};

    // Only the lengths, which say where the request ends; the rest is read where it is served.
    std::string_view lines = start.substr(0, end);
    lines.remove_prefix(std::min(lines.find('\n'), lines.size() - 1) + 1);  // the request line
    std::optional<std::int64_t> length;
    bool isOneLength = true;
    while (!lines.empty()) {
        const std::size_t lineEnd = lines.find('\n');
        std::string_view line = lines.substr(0, lineEnd);
        lines.remove_prefix(lineEnd == std::string_view::npos ? lines.size() : lineEnd + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        constexpr std::string_view CONTENT_LENGTH = "content-length";
        if (colon != CONTENT_LENGTH.size() ||
            strncasecmp(line.data(), CONTENT_LENGTH.data(), CONTENT_LENGTH.size()) != 0) {
            continue;
        }
        const std::string_view value = trimmed(line.substr(colon + 1));
        std::int64_t number = -1;
        const auto [stop, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        const bool isNumber =
            !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
        if (!isNumber || error != std::errc{} || stop != value.data() + value.size()) {
            return {.kind = Verdict::REFUSED, .status = 400};
        }
        isOneLength = isOneLength && (!length || *length == number);
        length = number;
    }
    // Without one length that can be met, there is no body to wait for: it is refused where served.
    if (!length || !isOneLength || static_cast<std::size_t>(*length) > limits.largestBody) {
        return {.kind = Verdict::WHOLE};
    }
    const std::size_t needed = end + static_cast<std::size_t>(*length);
    if (start.size() >= needed) return {.kind = Verdict::WHOLE};
    return {.kind = Verdict::INCOMPLETE, .needed = needed};
}

Doorway::Doorway(int listener, const Limits& limits, ConnectionDeadlines& deadlines, Admit admit,
                 std::string refusal)
    : _limits(limits),
      _deadlines(deadlines),
      _admit(std::move(admit)),
      _refusal(std::move(refusal)),
      _listener(listener),
      _start(limits.largestHead + limits.largestBody + 1) {
    if (pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(_listener);
        throw std::runtime_error("cannot make a pipe");
    }
    _thread = std::thread{[this] { run(); }};
}

Doorway::~Doorway() {
    const char stop = 0;
    if (write(_wake[1], &stop, 1) != 1) std::abort();
    _thread.join();
    for (Guest& guest : _guests)
        close(guest);
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

void Doorway::run() {
    std::vector<pollfd> polled;
    while (true) {
        const auto now = Clock::now();
        const bool hasRoom = isOpen(now);
        polled.clear();
        polled.push_back({.fd = _wake[0], .events = POLLIN});
        polled.push_back({.fd = hasRoom ? _listener : -1, .events = POLLIN});
        for (const Guest& guest : _guests)
            polled.push_back({.fd = guest.socket, .events = POLLIN | POLLRDHUP});
        int timeout = -1;
        if (!hasRoom) {
            // Until the oldest has had its grace.
            const auto oldest = std::ranges::min(_guests, {}, &Guest::since).since;
            timeout = static_cast<int>(
                std::chrono::ceil<std::chrono::milliseconds>(oldest + _limits.grace - now).count());
        }
        if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) return;
        if (polled[0].revents != 0) return;

        for (std::size_t i = 0; i < _guests.size(); ++i) {
            const short events = polled[i + 2].revents;
            if (events != 0 && !look(_guests[i], events)) _guests[i].socket = -1;
        }
        std::erase_if(_guests, [](const Guest& guest) { return guest.socket < 0; });
        if (polled[1].revents != 0) takeIn();
    }
}

bool Doorway::isOpen(Clock::time_point now) const {
    if (_guests.size() < _limits.seats) return true;
    return std::ranges::min(_guests, {}, &Guest::since).since + _limits.grace <= now;
}

void Doorway::takeIn() {
    while (isOpen(Clock::now())) {
        Guest guest{.fromSize = sizeof(sockaddr_storage), .since = Clock::now()};
        guest.socket = accept4(_listener, reinterpret_cast<sockaddr*>(&guest.from), &guest.fromSize,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (guest.socket < 0) return;
        const auto sameAddress = std::ranges::count_if(
            _guests, [&](const Guest& other) { return isSameAddress(other.from, guest.from); });
        if (static_cast<std::size_t>(sameAddress) >= _limits.seatsPerAddress) {
            ::close(guest.socket);
            continue;
        }
        _deadlines.opened(guest.socket);
        if (_guests.size() >= _limits.seats) {
            // It has had its grace, or the door would not have been open.
            const auto oldest = std::ranges::min_element(_guests, {}, &Guest::since);
            close(*oldest);
            _guests.erase(oldest);
        }
        _guests.push_back(guest);
        // A request that waited behind the door may well have come whole meanwhile.
        if (!look(_guests.back(), POLLIN)) _guests.pop_back();
    }
}

bool Doorway::look(Guest& guest, short events) {
    const bool hasClosed = (events & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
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
        wakeAt(guest.socket, 1);
        _admit(guest.socket, guest.from, guest.fromSize);
        return false;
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
    wakeAt(guest.socket, verdict.needed);
    return true;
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
    wakeAt(guest.socket, 1);
    guest.isLeaving = true;
}

void Doorway::close(Guest& guest) {
    _deadlines.forget(guest.socket);
    ::close(guest.socket);
}

}  // namespace server
