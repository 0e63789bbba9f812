#pragma once

#include "framework/mvc/core/Proxy.h"
#include "platform/services/Analytics.h"

#include <exception>

namespace game {

/// Records what the player does. The events stay on this machine, and recording never fails.
///
///     FlurryProxy::instance()->logEvent("replayLevel", {{"level", 3}, {"id", level.id}});
class FlurryProxy final : public framework::Proxy {
public:
    static constexpr std::string_view NAME = "FlurryProxy";
    static constexpr const char* VERSION = "1.4";
    using Params = services::Analytics::Params;

    FlurryProxy();
    /// Null until the settings have been read.
    static FlurryProxy* instance();

    void start();
    void stop();
    void setUserId(const std::string& id);
    void logEvent(const std::string& name, const Params& params = {});
    void logError(const std::exception& error);
    void dispose() override;
};

}  // namespace game
