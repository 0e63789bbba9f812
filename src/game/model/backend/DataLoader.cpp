/*
 * Sends one request and brings its outcome back through one callback. The constructor completes
 * the form and starts a GET or a POST. A good answer goes from onResponse to Backend::parse, while
 * an error or a missed deadline goes to fail. Both copy the callback before they call dispose,
 * which clears it.
 */
#include "game/model/backend/DataLoader.h"

#include "framework/utils/Rnd.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/backend/Backend.h"
#include "platform/runtime/Timer.h"

namespace game {
namespace {

/// The start-up waits for the login, so a server that trickles its answer must not hold it up.
constexpr double DEADLINE_MS = 5000;

// `url` must not have a query yet: "/boot" with a=1 and b=2 becomes "/boot?a=1&b=2". Only the
// values are encoded, not the names.
std::string withQuery(std::string url, const runtime::Form& fields) {
    char separator = '?';
    for (const auto& [name, value] : fields) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), name,
                           runtime::percentEncode(value));
    }
    return url;
}

}  // namespace

DataLoader::DataLoader(const ResourceMethod& resource, runtime::Form fields,
                       OnReply<JsonView> callback, std::string url)
    : _resource(resource), _fields(std::move(fields)), _callback(std::move(callback)) {
    if (url.empty()) url = fmt::format("{}{}", AppSettingsProxy::apiUrl(), resource.resource);
    // A random value makes each address differ, so a cache does not answer with an old reply.
    _fields.emplace_back("noCache", fmt::format("{:.16f}", framework::Rnd::random()));
    const runtime::Request::Done done{this, &DataLoader::onResponse};
    if (resource.method == ResourceMethod::Method::GET) {
        _request = runtime::Request::get(withQuery(url, _fields), done);
    } else {
        _request = runtime::Request::post(url, _fields, done);
        _deadline =
            runtime::Timer::after(DEADLINE_MS, {this, [this] { fail("it came too late"); }});
    }
}

void DataLoader::dispose() {
    // Letting go of the callback, the timer or the request may drop the last reference to this
    // loader.
    const Ref<DataLoader> self{this};
    _callback = {};
    // Each member is cleared before the call on it, so a second dispose finds nothing left to
    // stop.
    if (_deadline) std::exchange(_deadline, nullptr)->stop();
    if (_request) std::exchange(_request, nullptr)->abort();
}

void DataLoader::onResponse(runtime::Response& response) {
    if (!response.ok()) return fail(response.error);
    Bytes body = std::move(response.body);
    const auto callback = _callback;
    // Ends the timer before the answer is read, so the deadline can no longer report a failure as
    // well.
    dispose();
    if (callback) Backend::instance()->parse(_resource, _fields, std::move(body), callback);
}

void DataLoader::fail(std::string cause) {
    const auto callback = _callback;
    dispose();
    callback({.error = TRANSPORT_ERROR, .cause = std::move(cause)});
}

}  // namespace game
