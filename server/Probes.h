#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

/// What the kernel tells of a socket without anything being read from it or sent.
namespace server::probes {

/// How long nothing has come from this connection, or since it was made when nothing has come,
/// also while it waited behind the door.
std::chrono::milliseconds silentFor(int socket);

/// Poll wakes for this socket once this many bytes wait in it, or it closes.
void wakeAt(int socket, std::size_t bytes);

/// Connections that wait in the kernel's queue behind the door of this listener.
int waitingAtDoor(int listener);

/// How far a reply has gone out.
struct ReplyProgress {
    std::uint64_t acknowledged = 0;  ///< bytes of it that have arrived
    int unsent = 0;                  ///< bytes of it still in the send queue
};
/// Nothing, with errno set, when the kernel cannot tell.
std::optional<ReplyProgress> replyProgress(int socket);

}  // namespace server::probes
