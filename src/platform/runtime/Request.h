#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Signal.h"
#include "platform/runtime/PerRun.h"

#include <memory>

namespace runtime {

using Form = std::vector<std::pair<std::string, std::string>>;

struct Response {
    std::string location;
    Bytes body;
    std::string error;  ///< why it failed; empty when it did not

    bool ok() const { return error.empty(); }
};

/// Fetches an http(s) location, or one of the application's own files, without holding up the
/// frame. The answer never comes before the next frame. TLS is verified, only `get` follows a
/// redirect, and 5 s without progress are a failure. In flight, a request keeps itself and the
/// callback's owner alive.
class Request final : public virtual Object {
public:
    using Done = Delegate<void(Response&)>;

    static Ref<Request> get(const std::string& location, Done done);
    static Ref<Request> post(const std::string& location, const Form& form, Done done);

    Request(std::string location, Done done);
    ~Request() override;

    /// The callback is not called.
    void abort();

    Signal<std::size_t, std::size_t> onProgress;  ///< bytes so far, and in all (0 when unknown)

    /// Moves transfers on and delivers answers. With `wait`, returns only once every request that
    /// was in flight has ended. The frame loop calls this.
    static void poll(bool wait);
    static std::size_t inFlight();

private:
    struct Transfer;
    struct Traffic;
    static PerRun<Traffic> _traffic;

    void start(const Form* form);
    static void pollOnce(bool wait);
    void readLocally();
    void finish();

    Response _response;
    Scheduled<void(Response&)> _done;
    std::unique_ptr<Transfer> _transfer;
    bool _ended = false;
};

/// Everything but letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view text);

}  // namespace runtime
