#include "server/Doorway.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view REQUEST = "POST /djqyxw HTTP/1.1\r\nContent-Length: 3\r\n\r\nm=7";
constexpr std::string_view SERVED = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

int listening() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 64);
    return listener;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// A client's socket, numbered above those that the doorway is given in this test. They share one
/// program's numbers, and a client that took the number of a connection that was dropped without a
/// word would meet that connection's deadline, which only a connection with that number coming to
/// the doorway clears.
int clientSocket() {
    const int made = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int moved = fcntl(made, F_DUPFD_CLOEXEC, 512);
    if (moved < 0) return made;
    close(made);
    return moved;
}

/// Sends `first`, and after `pause` the rest of the request, from `from`; gives all that comes
/// back until the other end closes.
std::string ask(const char* from, int port, std::string_view first, std::string_view rest = {},
                std::chrono::milliseconds pause = {}) {
    const int peer = clientSocket();
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    bind(peer, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::string reply;
    if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        send(peer, first.data(), first.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(pause);
        send(peer, rest.data(), rest.size(), MSG_NOSIGNAL);
        pollfd waiting{.fd = peer, .events = POLLIN};
        char buffer[256];
        ssize_t got = 0;
        while (poll(&waiting, 1, 3000) > 0 && (got = recv(peer, buffer, sizeof buffer, 0)) > 0)
            reply.append(buffer, static_cast<std::size_t>(got));
    }
    close(peer);
    return reply;
}

// The HTTP library closes a connection that it has no memory for without saying so. The doorway
// must not go on counting it, against its address or under its deadline.
TEST(DoorwayTest, CountsOutAConnectionThatWasDroppedWithoutAWord) {
    ConnectionDeadlines deadlines{1s};
    std::atomic<bool> isDropping = true;
    Doorway* door = nullptr;
    const Doorway::Admit admit = [&](int socket, const sockaddr_storage&, socklen_t) {
        if (!isDropping) {
            send(socket, SERVED.data(), SERVED.size(), MSG_NOSIGNAL);
            deadlines.forget(socket);
            door->left(socket);
        }
        close(socket);
        return true;
    };
    const int listener = listening();
    const int port = portOf(listener);
    const Doorway::Limits limits{.seats = 16,
                                 .seatsPerAddress = 4,
                                 .served = 16,
                                 .largestHead = 1024,
                                 .largestBody = 1024,
                                 .grace = 2s};
    Doorway doorway{listener, limits, deadlines, admit, "{}", {}};
    door = &doorway;

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ask("127.0.0.7", port, REQUEST), "") << "dropped " << i;
    std::this_thread::sleep_for(700ms);
    isDropping = false;
    // Its number comes again, and must not bring the deadline of the last to have it, which falls
    // before this request is whole.
    const std::string_view head = REQUEST.substr(0, REQUEST.size() - 3);
    EXPECT_EQ(ask("127.0.0.8", port, head, REQUEST.substr(head.size()), 500ms), SERVED)
        << "cut at another's deadline";
    EXPECT_EQ(ask("127.0.0.7", port, REQUEST), SERVED) << "its address is still counted";
}

}  // namespace
}  // namespace server
