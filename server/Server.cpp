#include "server/Server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t LARGEST_REQUEST = 65536;
constexpr const char* JSON = "application/json";

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / Server::DATABASE_FILE;
}

std::string errorReply(Error error) {
    return fmt::format(R"({{"error":{}}})", static_cast<int>(error));
}

/// The library's default would let a second server share the port and get half of the requests.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The library holds only such a body to the largest size: it would read on through chunks, or
/// until the connection closes, and unpack whatever is packed.
bool hasPlainBody(const httplib::Request& request) {
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding");
}

}  // namespace

Server::Server(const Options& options)
    : _service(databaseIn(options.dataDir), options.settings, options.clock),
      _http(std::make_unique<httplib::Server>()),
      _port(options.port) {
    _http->set_socket_options(reuseAddressOnly);
    _http->set_payload_max_length(LARGEST_REQUEST);
    _http->set_tcp_nodelay(true);
    // An idle connection would hold up the end of the server for seconds.
    _http->set_keep_alive_max_count(1);
    route();

    if (_port == 0) {
        _port = _http->bind_to_any_port(options.host);
    } else if (!_http->bind_to_port(options.host, _port)) {
        _port = -1;
    }
    if (_port < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }
    _listener = std::thread{[this] { _http->listen_after_bind(); }};
    // Until it runs, it would not hear a request to stop.
    while (!_http->is_running())
        std::this_thread::yield();
}

Server::~Server() {
    _http->stop();
    _listener.join();
}

void Server::route() {
    using httplib::Request;
    using httplib::Response;
    _http->set_pre_routing_handler([](const Request& request, Response& response) {
        if (hasPlainBody(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 400;
        return httplib::Server::HandlerResponse::Handled;
    });
    _http->Post("/djqyxw", [this](const Request& request, Response& response) {
        response.set_content(_service.answerMessage(Form{request.params}), JSON);
    });
    _http->Post(R"(/mobile/mobilepay\.php)", [this](const Request& request, Response& response) {
        response.set_content(_service.answerPayment(Form{request.params}), JSON);
    });
    // Our own failures have an error status, so that the game sends a payment report again.
    _http->set_exception_handler([](const Request&, Response& response, std::exception_ptr error) {
        try {
            std::rethrow_exception(std::move(error));
        } catch (const std::exception& exception) {
            fmt::print(stderr, "tombstep-server: {}\n", exception.what());
        }
        response.status = 500;
    });
    _http->set_error_handler([](const Request&, Response& response) {
        const Error error = response.status >= 500 ? Error::INTERNAL : Error::MALFORMED;
        response.set_content(errorReply(error), JSON);
    });
}

}  // namespace server
