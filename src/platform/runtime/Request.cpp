/*
 * Loads content by location, over HTTP through curl or from the application's own files, and hands
 * the response to a callback. Requests join a list kept for the run and make progress only while
 * they are polled, so their callbacks run inside a poll. A pass lets curl work, then reads local
 * files, reports progress and finishes what has ended, with an error text in the response after a
 * failure. A request without a Transfer is a local one.
 */
#include "platform/runtime/Request.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/System.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace runtime {

namespace {

constexpr double STALL_MILLISECONDS = 5000;
// A transfer moves only when it is polled, so a long frame is not the server's silence.
constexpr double LONGEST_COUNTED_GAP = 250;
constexpr long MOST_REDIRECTS = 5;
constexpr double CHAIN_MILLISECONDS = 40;
// 64 MiB, or 67108864 bytes.
constexpr std::size_t LARGEST_BODY = 64u << 20;

}  // namespace

/// Every request in flight, in the order in which they were made.
struct Request::Traffic {
    // A Transfer takes its handle out of the multi handle as it is destroyed, so the requests are
    // aborted before that is cleaned up. Dropping the references alone would not do, as others may
    // still hold a request.
    ~Traffic() {
        for (const Ref<Request>& request : requests)
            request->abort();
        if (multi) curl_multi_cleanup(multi);
    }

    // Made for the first web request, so a run that reads only local files has a null multi, which
    // pollOnce checks for.
    CURLM* web() {
        if (!multi) multi = curl_multi_init();
        return multi;
    }

    std::vector<Ref<Request>> requests;
    CURLM* multi = nullptr;
    bool hasPolled = false;
};

PerRun<Request::Traffic> Request::_traffic;

struct Request::Transfer {
    Transfer(Response& target, const Form* form, CURLM* into) : response(target), multi(into) {
        curl_easy_setopt(easy, CURLOPT_URL, response.location.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Curl keeps this address for moveAll and receive, so a Transfer must not move while it
        // exists.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        if (form) {
            std::string fields;
            for (const auto& [name, value] : *form) {
                fields += fmt::format("{}{}={}", fields.empty() ? "" : "&", percentEncode(name),
                                      percentEncode(value));
            }
            // Curl copies the fields here, because the string ends with this block. Names and
            // values are encoded so that an & or = inside them does not split a field.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, fields.c_str());
        } else {
            // Never to a plain connection from a secure one, and never with a form's secrets.
            const bool secure = response.location.starts_with("https://");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        }
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        Bytes& body = transfer.response.body;
        // Taking fewer bytes than were offered makes curl end the transfer with a write error,
        // which then reaches the response through end.
        if (body.size() + size > LARGEST_BODY) return 0;
        body.insert(body.end(), data, data + size);
        transfer.silence = 0;
        return size;
    }

    /// Lets curl work, and marks the transfers that it has ended.
    static void moveAll(CURLM* multi) {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->end(message->data.result);
        }
    }

    // An HTTP failure is reported by its number rather than by curl's text, so 404 takes the
    // second branch. A redirect that answers a form is not followed and counts as an error as
    // well, though curl calls it a success.
    void end(CURLcode result) {
        done = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
            response.error = curl_easy_strerror(result);
        } else if (status >= 300) {
            response.error = fmt::format("the server answered with status {}", status);
        }
    }

    // Asking also advances the stall clock. A gap of 2000 ms between two calls adds only 250, so
    // at least 21 calls without data must pass before the silence exceeds 5000. Curl has to work
    // before this is asked, so that data already waiting can reset the silence.
    bool hasEnded() {
        const double time = clock().elapsed();
        silence += std::min(time - std::exchange(lastPolled, time), LONGEST_COUNTED_GAP);
        if (!done && silence > STALL_MILLISECONDS) {
            done = true;
            response.error = "no answer in time";
        }
        return done;
    }

    std::size_t total() const {
        curl_off_t length = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Curl gives -1 for an unknown length, which becomes 0.
        return std::max<curl_off_t>(length, 0);
    }

    Response& response;
    CURLM* multi;
    CURL* easy = curl_easy_init();
    double lastPolled = clock().elapsed();
    double silence = 0;
    std::size_t reported = 0;
    bool done = false;
};

Request::Request(std::string location, Done done)
    : _response{.location = std::move(location)}, _done(std::move(done)) {}

Request::~Request() = default;

Ref<Request> Request::get(const std::string& location, Done done) {
    const auto request = make<Request>(location, std::move(done));
    request->start(nullptr);
    return request;
}

Ref<Request> Request::post(const std::string& location, const Form& form, Done done) {
    const auto request = make<Request>(location, std::move(done));
    request->start(&form);
    return request;
}

// The form is used only during this call, and a local location ignores it.
void Request::start(const Form* form) {
    if (isWebLocation(_response.location)) {
        _transfer = std::make_unique<Transfer>(_response, form, _traffic->web());
    }
    _traffic->requests.emplace_back(this);
}

// The request stays in the list, marked as ended, until the next pass removes it. Clearing the
// callback also frees whatever it captured.
void Request::abort() {
    _ended = true;
    _transfer.reset();
    _done = {};
}

void Request::readLocally() {
    const auto path = appFile(_response.location);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes) {
        _response.error = "cannot read " + (path ? path->string() : _response.location);
        return;
    }
    _response.body = std::move(*bytes);
    // A local file arrives whole, so its progress is reported once, as complete.
    onProgress.trigger(_response.body.size(), _response.body.size());
}

void Request::finish() {
    // The callback is copied because abort clears it. Aborting first means that inFlight no longer
    // counts this request while its callback runs. The body is freed afterwards, so a callback
    // must copy or move out what it wants to keep.
    const auto done = _done;
    abort();
    done(_response);
    _response.body = Bytes();
}

void Request::poll(bool wait) {
    // Start-up asks for one file after another, and should not idle for a frame between them.
    // Only the window's very first frame does not wait for that.
    const bool isFirst = !std::exchange(_traffic->hasPolled, true);
    const double end = clock().elapsed() + (isFirst ? 0 : CHAIN_MILLISECONDS);
    const auto isLocal = [](const Ref<Request>& request) { return !request->_transfer; };
    // A callback may ask for another local file, which the next round reads at once. The very
    // first poll has no time to spare and makes a single pass.
    do {
        pollOnce(wait);
    } while (!wait && std::ranges::any_of(_traffic->requests, isLocal) && clock().elapsed() < end);
}

void Request::pollOnce(bool wait) {
    if (_traffic->requests.empty()) return;
    // Callbacks can add requests to the list, which would invalidate a loop over it. Those added
    // during a pass are left for the next one.
    const auto requests = _traffic->requests;
    const auto underWay = [](const Ref<Request>& request) {
        return request->_transfer && !request->_transfer->hasEnded();
    };

    if (CURLM* multi = _traffic->multi) {
        Transfer::moveAll(multi);
        // Counting asks every transfer, so that their silences run side by side.
        while (wait && std::ranges::count_if(requests, underWay) > 0) {
            // Wakes after 100 ms at the latest, so that stalled transfers are noticed even when
            // nothing arrives.
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
            Transfer::moveAll(multi);
        }
    }

    for (const Ref<Request>& request : requests) {
        guarded([&] {
            // An earlier callback in this loop may have aborted this request.
            if (request->_ended) return;
            const std::size_t size = request->_response.body.size();
            if (Transfer* transfer = request->_transfer.get(); !transfer) {
                request->readLocally();
            } else if (std::exchange(transfer->reported, size) != size) {
                // Triggered only when the body has grown since the last report.
                request->onProgress.trigger(size, transfer->total());
            }
            if (!underWay(request)) request->finish();
        });
    }
    std::erase_if(_traffic->requests, [](const Ref<Request>& request) { return request->_ended; });
}

std::size_t Request::inFlight() {
    return std::ranges::count(_traffic->requests, false, &Request::_ended);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The check below 128 keeps the locale from letting other bytes through as letters. A
        // space becomes %20, and the two UTF-8 bytes of é become %C3%A9.
        const bool plain = byte < 128 && (std::isalnum(byte) ||
                                          std::string_view{"-._~"}.find(character) != text.npos);
        encoded += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace runtime
