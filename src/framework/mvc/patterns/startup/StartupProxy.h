#pragma once

#include "framework/mvc/core/Proxy.h"
#include "framework/mvc/patterns/startup/IStartupProxy.h"
#include "framework/mvc/patterns/startup/LoadingInfo.h"

namespace framework {

class StartupManager;

/// A subclass begins its work in `init` and calls `proceed` once. One that cannot finish must end
/// the program with `runtime::fatal`: the chain would wait for ever.
class StartupProxy : public Proxy, public IStartupProxy {
public:
    explicit StartupProxy(std::string_view name = NAME, Object* initialData = nullptr)
        : Proxy(name, initialData) {}

    /// Throws when no `StartupManager` is registered.
    void proceed() final;
    void sendLoadStatus(std::string info, int bytesLoaded = -1, int bytesTotal = -1,
                        int filesLoaded = 1, int filesTotal = 1) final;

    StartupManager* manager() const { return _manager; }
    const LoadingInfo& loadingInfo() const { return _loadingInfo; }

private:
    friend class StartupManager;

    Weak<StartupManager> _manager;
    LoadingInfo _loadingInfo;
};

}  // namespace framework
