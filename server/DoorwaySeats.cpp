#include "server/Doorway.h"

#include <algorithm>

#include <netinet/in.h>
#include <unistd.h>

// Who holds a seat, and what comes free when they leave.
namespace server {
namespace {

/// How long nobody is taken in after the system had no socket to give, when nobody leaves: short
/// beside a player's patience, and long enough that trying again costs nothing.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds{100};

}  // namespace

std::string Doorway::addressKey(const sockaddr_storage& from) {
    if (from.ss_family == AF_INET6) {
        const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(from).sin6_addr;
        return {reinterpret_cast<const char*>(&address), sizeof address};
    }
    const in_addr& address = reinterpret_cast<const sockaddr_in&>(from).sin_addr;
    return {reinterpret_cast<const char*>(&address), sizeof address};
}

std::optional<std::string> Doorway::takeBodyOfInvited(int socket) {
    const std::scoped_lock lock{_mutex};
    const auto found = _bodiesOfInvited.find(socket);
    if (found == _bodiesOfInvited.end()) return std::nullopt;
    std::string body = std::move(found->second);
    _bodiesOfInvited.erase(found);
    return body;
}

void Doorway::left(int socket) {
    {
        const std::scoped_lock lock{_mutex};
        // Its number may be another's soon.
        _bodiesOfInvited.erase(socket);
        const auto served = _served.find(socket);
        if (served == _served.end()) return;
        release(served);
    }
    // Most leavings free a seat that nobody waits for, and the doorway has no need to hear of them.
    if (_waitsForALeaving) wake();
}

void Doorway::release(std::unordered_map<int, Served>::iterator served) {
    _bodiesOfInvited.erase(served->first);
    giveBackSeat(served->second.from);
    _served.erase(served);
}

void Doorway::forgetEarlierHolder(int socket) {
    // The library closes a connection that it has taken but finds no memory for without telling
    // anyone, since it never reported it started. Its seat and its deadline would stay taken, and
    // the next socket with its number would inherit them, and the body it was invited to send.
    {
        const std::scoped_lock lock{_mutex};
        const auto served = _served.find(socket);
        if (served == _served.end()) return;
        release(served);
    }
    _deadlines.forget(socket);
}

bool Doorway::takeSeat(const std::string& from) {
    std::size_t& ofAddress = _seatsOf[from];
    if (ofAddress >= _limits.seatsPerAddress) return false;
    ++ofAddress;
    ++_seated;
    // The system had a socket to give.
    _pausedUntil = {};
    return true;
}

void Doorway::giveBackSeat(const std::string& from) {
    const auto ofAddress = _seatsOf.find(from);
    if (ofAddress != _seatsOf.end() && --ofAddress->second == 0) _seatsOf.erase(ofAddress);
    --_seated;
    // Its socket is the system's again.
    _pausedUntil = {};
}

void Doorway::pauseTakingIn() {
    const std::scoped_lock lock{_mutex};
    _pausedUntil = Clock::now() + ACCEPT_PAUSE;
}

bool Doorway::hasSeat() const {
    const std::scoped_lock lock{_mutex};
    return _seated < _limits.seats && Clock::now() >= _pausedUntil;
}

int Doorway::pauseLeft(Clock::time_point now) const {
    const std::scoped_lock lock{_mutex};
    if (_pausedUntil <= now) return 0;
    return static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(_pausedUntil - now).count());
}

void Doorway::close(Guest& guest) {
    _deadlines.forget(guest.socket);
    ::close(guest.socket);
    const std::scoped_lock lock{_mutex};
    // One that came whole, and closed before its turn.
    _bodiesOfInvited.erase(guest.socket);
    giveBackSeat(addressKey(guest.from));
}

}  // namespace server
