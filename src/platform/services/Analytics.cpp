/*
 * Appends each event to a file as one line of JSON, and moves the file aside once it is full.
 * Logging does not depend on a session, which only sets the version and a flag.
 */
#include "platform/services/Analytics.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace services {

namespace {

runtime::PerRun<Analytics> theAnalytics;

// A full file makes way for a new one and is kept until that is full too.
constexpr std::uintmax_t FULL_BYTES = 512u << 10;

}  // namespace

Analytics& analytics() {
    return *theAnalytics;
}

void Analytics::startSession(const std::string&, const std::string& version) {
    _version = version;
    _inSession = true;
}

void Analytics::logEvent(const std::string& event, const Params& params) {
    nlohmann::json line{{"event", event}, {"params", nlohmann::json::object()}};
    for (const auto& [name, value] : params) {
        std::visit([&](const auto& held) { line["params"][name] = held; }, value);
    }

    const auto path = runtime::dataDir() / "analytics.jsonl";
    std::error_code error;
    // For a missing file the size comes back as the largest number, so the error, set by that
    // call, must be tested after it.
    if (std::filesystem::file_size(path, error) >= FULL_BYTES && !error) {
        std::filesystem::rename(path, runtime::dataDir() / "analytics.old.jsonl", error);
    }
    // Invalid UTF-8 is replaced, where the default would throw.
    std::ofstream(path, std::ios::app)
        << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace services
