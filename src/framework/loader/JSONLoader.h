#pragma once

#include "framework/utils/AdvancedDictionary.h"
#include "framework/utils/Signal.h"
#include "ostrel/util/loader/LoadError.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace runtime {
class Request;
struct Response;
}  // namespace runtime

namespace framework {

/// Reads a list of JSON files one after another, and stops at the first that fails.
class JSONLoader final : public virtual Object {
public:
    struct File {
        std::string key;
        std::string url;
    };
    /// Hears once whether the whole list was read.
    using Outcome = Delegate<void(bool)>;

    JSONLoader() = default;
    /// Starts at once.
    explicit JSONLoader(std::vector<File> list, Outcome callback = {}, bool noCache = false);

    void addLoadElement(std::string key, std::string url);
    void load();
    void dispose();

    /// Null until that file has been read.
    const nlohmann::json* getObject(const std::string& key) const;

    const Outcome& callback() const { return _callback; }
    void setCallback(Outcome callback) { _callback = std::move(callback); }
    /// Whether requests carry a random query, to get past caches.
    bool noCache() const { return _noCache; }
    void setNoCache(bool noCache) { _noCache = noCache; }

    Signal<> onComplete;
    /// A file cannot be read, or is not JSON.
    Signal<const ostrel::LoadError&> onIoError;

private:
    void receive(const runtime::Response& response);
    void fail(std::string cause);

    std::vector<File> _list;
    std::size_t _pointer = 0;
    AdvancedDictionary<std::string, std::shared_ptr<nlohmann::json>> _results;
    Weak<runtime::Request> _request;
    Outcome _callback;
    bool _noCache = false;
};

}  // namespace framework
