#include "server/Server.h"

#include "common/Complain.h"
#include "server/Head.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

constexpr std::size_t LARGEST_REQUEST = 65536;
/// The game sends five, and a proxy in front adds a few.
constexpr int MOST_HEADERS = 64;
/// The request line and headers. The doorway answers 431 to a longer head, before the library
/// sees it.
constexpr std::size_t LARGEST_HEAD = 16 * 1024;
/// All that one connection may hold of its head, its read buffer and its reply's head: room for
/// the largest head, and to answer it.
constexpr std::size_t CONNECTION_MEMORY = 2 * LARGEST_HEAD;
/// Files that the server holds besides its connections: the standard streams, the database and its
/// journal, the socket that listens, the doorway's pipe and epoll sets, and some to spare.
constexpr std::size_t OTHER_FILES = 32;
/// Served at once, each with its memory and its reply. Beyond them, whole requests wait their turn
/// at the doorway, which costs a socket and nothing more.
constexpr std::size_t MOST_SERVED = 1024;
/// The library's own limit, never reached, since it misbehaves there: room for a connection that
/// it has said is closed and not yet counted out.
constexpr std::size_t SERVED_SPARE = 16;
/// How long a connection that has not sent its whole request keeps its seat against a newcomer,
/// when every seat is taken. The game sends its request at once, and it has to be answered within
/// 5 s of that.
constexpr auto GRACE = std::chrono::seconds{2};
/// Connections that the kernel holds while every seat is taken: as many as the system allows
/// (`net.core.somaxconn`, 4096 by default). Once they are as many as this, the kernel drops each
/// newcomer's first packet, and a crowd that comes back at once when it is cut takes each place in
/// the queue that comes free before a player's next try, a second or more later, reaches it.
constexpr int LISTEN_QUEUE = 65535;
constexpr const char* JSON = "application/json";
constexpr const char* FORM = "application/x-www-form-urlencoded";
constexpr std::string_view MESSAGES = "/djqyxw";
constexpr std::string_view PAYMENTS = "/mobile/mobilepay.php";

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / Server::DATABASE_FILE;
}

std::string errorReply(Error error) {
    return fmt::format(R"({{"error":{}}})", static_cast<int>(error));
}

/// -1 when the address cannot be had.
int listenOn(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int listener = -1;
    for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
        listener = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          address->ai_protocol);
        if (listener < 0) continue;
        // Never SO_REUSEPORT: a second server would share the port and get half of the requests.
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 ||
            listen(listener, LISTEN_QUEUE) != 0) {
            close(listener);
            listener = -1;
        }
    }
    freeaddrinfo(found);
    return listener;
}

sockaddr_storage addressOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return address;
}

int portOf(const sockaddr_storage& address) {
    const in_port_t port = address.ss_family == AF_INET6
                               ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                               : reinterpret_cast<const sockaddr_in&>(address).sin_port;
    return ntohs(port);
}

/// What the headers say of the body, read before any of it.
struct Headers {
    int count = 0;
    std::vector<std::int64_t> lengths;  ///< -1 for one that is not a number
    bool isEncoded = false;
    bool isForm = false;

    explicit Headers(MHD_Connection* connection) {
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &Headers::take, this);
    }

    static MHD_Result take(void* self, MHD_ValueKind, const char* key, const char* value) {
        auto& headers = *static_cast<Headers*>(self);
        const std::string_view text = value ? value : "";
        if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
            headers.lengths.push_back(head::contentLength(text).value_or(-1));
        } else if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0 ||
                   strcasecmp(key, MHD_HTTP_HEADER_CONTENT_ENCODING) == 0) {
            headers.isEncoded = true;
        } else if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_TYPE) == 0) {
            headers.isForm = text.starts_with(FORM);
        }
        ++headers.count;
        return MHD_YES;
    }

    /// The status that refuses the request before its body is read, or 0.
    unsigned refusal() const {
        if (count > MOST_HEADERS) return MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE;
        // Neither a body read on through chunks or until the connection closes, nor a packed one.
        // Of two lengths that disagree, a proxy in front may have read the other.
        const bool agree =
            std::ranges::adjacent_find(lengths, std::not_equal_to{}) == lengths.end();
        if (isEncoded || lengths.empty() || !agree || lengths[0] < 0) {
            return MHD_HTTP_BAD_REQUEST;
        }
        if (static_cast<std::size_t>(lengths[0]) > LARGEST_REQUEST)
            return MHD_HTTP_CONTENT_TOO_LARGE;
        return 0;
    }
};

MHD_Result reply(MHD_Connection* connection, unsigned status, const std::string& body) {
    MHD_Response* response = MHD_create_response_from_buffer(
        body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, JSON);
    // One request a connection, so that its deadline is the request's.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

int socketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

}  // namespace

struct Server::Upload {
    std::string_view path;
    bool isForm = false;
    std::string body;
};

/// What the HTTP library calls, on the doorway's thread.
struct Server::Hooks {
    static MHD_Daemon* start(Server& server, std::size_t served) {
        // No thread of its own: the doorway's thread runs it, right after it hands a connection
        // on, so that a request wakes one thread and not two, and costs the system calls that
        // waking the other took. Its epoll is the one way to wait for thousands of its sockets
        // from outside it.
        // Connections come only from the doorway, which counts them, at most `served` at once, and
        // the connections from each address. The library must never refuse one: the version that
        // Debian 12 ships then keeps a lock and waits for it for ever, and closes the socket
        // without a word.
        const unsigned flags = MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET;
        return MHD_start_daemon(
            flags, 0, nullptr, nullptr, &access, &server,  //
            MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(served + SERVED_SPARE),
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY, MHD_OPTION_NOTIFY_CONNECTION,
            &connection, &server, MHD_OPTION_NOTIFY_COMPLETED, &completed, &server,  //
            MHD_OPTION_END);
    }

    /// Once when the headers are in, once for each piece of the body, and once at its end.
    static MHD_Result access(void* self, MHD_Connection* connection, const char* url,
                             const char* method, const char*, const char* data, std::size_t* size,
                             void** upload) {
        Server& server = *static_cast<Server*>(self);
        if (!*upload) return begin(server, connection, url, method, upload);
        auto& request = *static_cast<Upload*>(*upload);
        if (*size > 0) {
            if (request.body.size() + *size > LARGEST_REQUEST) return MHD_NO;
            request.body.append(data, *size);
            *size = 0;
            return MHD_YES;
        }
        return serve(server, connection, request);
    }

    static MHD_Result begin(Server& server, MHD_Connection* connection, std::string_view url,
                            std::string_view method, void** upload) {
        const Headers headers{connection};
        // The body of one that the doorway told to go on, if it did; taken, served or refused.
        std::optional<std::string> body = server._doorway->takeBodyOfInvited(socketOf(connection));
        if (const unsigned status = headers.refusal()) {
            return reply(connection, status, errorReply(Error::MALFORMED));
        }
        if (method != MHD_HTTP_METHOD_POST || (url != MESSAGES && url != PAYMENTS)) {
            return reply(connection, MHD_HTTP_NOT_FOUND, errorReply(Error::MALFORMED));
        }
        Upload request{.path = url == MESSAGES ? MESSAGES : PAYMENTS, .isForm = headers.isForm};
        // Answered now, before the library could tell the client to go on a second time.
        if (body) {
            request.body = std::move(*body);
            return serve(server, connection, request);
        }
        request.body.reserve(static_cast<std::size_t>(headers.lengths[0]));
        *upload = new Upload{std::move(request)};
        return MHD_YES;
    }

    static MHD_Result serve(Server& server, MHD_Connection* connection, const Upload& request) {
        try {
            return reply(connection, MHD_HTTP_OK, server.answer(request));
        } catch (const std::exception& exception) {
            // Our own failures have an error status, so that the game sends a payment report again.
            // Never throws: stderr may lie on the full disk that made the request fail.
            complain("tombstep-server: {}\n", exception.what());
            return reply(connection, MHD_HTTP_INTERNAL_SERVER_ERROR, errorReply(Error::INTERNAL));
        }
    }

    static void completed(void*, MHD_Connection*, void** upload, MHD_RequestTerminationCode) {
        delete static_cast<Upload*>(*upload);
        *upload = nullptr;
    }

    static void connection(void* self, MHD_Connection* connection, void**,
                           MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<Server*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            server._deadlines.opened(socketOf(connection));
        } else {
            // Before the library closes the socket, so that nobody shuts down another in its place.
            server._deadlines.forget(socketOf(connection));
            server._doorway->left(socketOf(connection));
        }
    }
};

std::size_t Server::seatsAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur <= OTHER_FILES) return 0;
    return static_cast<std::size_t>(
        std::min<rlim_t>(files.rlim_cur - OTHER_FILES, std::numeric_limits<int>::max()));
}

Server::Server(const Options& options)
    : _service(databaseIn(options.dataDir), options.settings, options.clock),
      _deadlines(options.deadline),
      _seats(std::min({options.seats, MOST_SEATS, seatsAllowed()})) {
    if (_seats == 0) throw std::runtime_error("too few files may be opened to take a connection");
    const std::size_t served = std::min(_seats, MOST_SERVED);
    const int listener = listenOn(options.host, options.port);
    if (listener >= 0) {
        _port = portOf(addressOf(listener));
        _daemon = Hooks::start(*this, served);
        if (!_daemon) close(listener);
    }
    if (!_daemon) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }
    const Doorway::Limits limits{.seats = _seats,
                                 .seatsPerAddress = SEATS_PER_ADDRESS,
                                 .served = served,
                                 .largestHead = LARGEST_HEAD,
                                 .largestBody = LARGEST_REQUEST,
                                 .grace = GRACE};
    auto admit = [this](int socket, const sockaddr_storage& from, socklen_t size) {
        return MHD_add_connection(_daemon, socket, reinterpret_cast<const sockaddr*>(&from),
                                  size) == MHD_YES;
    };
    const MHD_DaemonInfo* epoll = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_EPOLL_FD);
    Doorway::Serving serving{.ready = epoll ? epoll->epoll_fd : -1,
                             .run = [this] { MHD_run(_daemon); },
                             .due =
                                 [this] {
                                     MHD_UNSIGNED_LONG_LONG due = 0;
                                     if (MHD_get_timeout(_daemon, &due) != MHD_YES) return -1;
                                     return static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(
                                         due, std::numeric_limits<int>::max()));
                                 }};
    try {
        _doorway.emplace(listener, limits, _deadlines, admit, errorReply(Error::MALFORMED),
                         std::move(serving));
    } catch (...) {
        MHD_stop_daemon(_daemon);
        throw;
    }
}

Server::~Server() {
    // The doorway hears of each connection that the library closes as it stops.
    _doorway->stop();
    MHD_stop_daemon(_daemon);
    _doorway.reset();
}

std::string Server::answer(const Upload& upload) {
    const Form form{upload.isForm ? Form::decode(upload.body) : Form::Fields{}};
    return upload.path == MESSAGES ? _service.answerMessage(form) : _service.answerPayment(form);
}

}  // namespace server
