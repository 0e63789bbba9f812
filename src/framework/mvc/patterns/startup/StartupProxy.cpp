#include "framework/mvc/patterns/startup/StartupProxy.h"

#include "framework/mvc/patterns/startup/StartupManager.h"

#include <stdexcept>

namespace framework {

void StartupProxy::proceed() {
    const Ref manager = dynamic_cast<StartupManager*>(core()->retrieveProxy(StartupManager::NAME));
    sendNotification(StartupManager::LOADING_INFO);
    if (!manager) throw std::logic_error("StartUpManager not yet initialized!");
    manager->step();
}

void StartupProxy::sendLoadStatus(std::string info, int bytesLoaded, int bytesTotal,
                                  int filesLoaded, int filesTotal) {
    _loadingInfo = {std::move(info), bytesLoaded, bytesTotal, filesLoaded, filesTotal};
}

}  // namespace framework
