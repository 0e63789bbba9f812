#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"

#include <optional>
#include <vector>

namespace framework {

/// Stands for a subclass of `StartupProxy`.
struct ProxyClass {
    template <class T>
    static ProxyClass of() {
        return {T::NAME, []() -> Ref<StartupProxy> { return make<T>(); }};
    }

    bool operator==(const ProxyClass&) const = default;

    std::string_view name;
    Ref<StartupProxy> (*create)();
};

std::string toJson(const ProxyClass& proxyClass);

/// Runs start-up proxies one at a time: each starts when the one before it proceeds.
class StartupManager final : public Proxy {
public:
    static constexpr std::string_view NAME = "StartupManagerProxy";

    /// Sent before each proxy starts, with the class of the one that has just finished.
    static constexpr NotificationName<std::optional<ProxyClass>> PROXY_READY{"PROXY_READY"};
    static constexpr NotificationName<> STARTUP_COMPLETE{"STARTUP_COMPLETE"};
    static constexpr NotificationName<> LOADING_INFO{"startupmanagerLoadingInfo"};

    StartupManager();

    void setStartUpList(std::vector<ProxyClass> list);
    /// Throws while a run is under way.
    void start();

private:
    friend class StartupProxy;

    void step();

    std::vector<ProxyClass> _list;
    std::size_t _position = 0;
    bool _running = false;
};

}  // namespace framework
