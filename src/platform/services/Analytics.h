#pragma once

#include <map>
#include <string>
#include <variant>

namespace services {

/// Appends events to "analytics.jsonl" in the data directory, which is bounded in size. Nothing
/// leaves the machine.
class Analytics {
public:
    using Params = std::map<std::string, std::variant<int, double, std::string>>;

    /// The key belongs to a hosted service, and is never written down.
    void startSession(const std::string& key, const std::string& version);
    void stopSession() { _inSession = false; }
    bool inSession() const { return _inSession; }
    const std::string& version() const { return _version; }

    void setUserId(const std::string& id) { _userId = id; }
    const std::string& userId() const { return _userId; }

    void logEvent(const std::string& event, const Params& params = {});

private:
    std::string _version;
    std::string _userId;
    bool _inSession = false;
};

Analytics& analytics();

}  // namespace services
