/*
 * Asks the kernel how a socket's TCP connection or queue stands, and sets how much input makes it
 * readable. A failed query throws nothing but gives zero or no value.
 */
#include "server/Probes.h"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace server::probes {

std::chrono::milliseconds silentFor(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    // A failed call gives zero, the same as for data that came just now.
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return {};
    return std::chrono::milliseconds{info.tcpi_last_data_recv};
}

void wakeAt(int socket, std::size_t bytes) {
    const int count = static_cast<int>(bytes);
    // Fewer waiting bytes than this do not make the socket readable to poll or epoll.
    setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &count, sizeof count);
}

int waitingAtDoor(int listener) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
    // For a socket that listens, the kernel gives the length of its queue here.
    return static_cast<int>(info.tcpi_unacked);
}

std::optional<ReplyProgress> replyProgress(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    int unsent = 0;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        ioctl(socket, SIOCOUTQ, &unsent) != 0) {
        return std::nullopt;
    }
    // SIOCOUTQ also counts bytes that were sent but not yet acknowledged, so unsent falls to 0
    // only when all have arrived.
    return ReplyProgress{.acknowledged = info.tcpi_bytes_acked, .unsent = unsent};
}

}  // namespace server::probes
