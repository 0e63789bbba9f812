#include "framework/mvc/patterns/startup/StartupManager.h"

#include <stdexcept>

namespace framework {

std::string toJson(const ProxyClass& proxyClass) {
    return toJson(proxyClass.name);
}

StartupManager::StartupManager() : Proxy(NAME) {
    core()->registerProxy(this);
}

void StartupManager::setStartUpList(std::vector<ProxyClass> list) {
    _list = std::move(list);
    _position = 0;
    _running = false;
}

void StartupManager::start() {
    if (_running) throw std::logic_error("A startup loading process is already running...");
    _running = true;
    step();
}

void StartupManager::step() {
    if (_position == _list.size()) {
        _running = false;
        sendNotification(STARTUP_COMPLETE);
        return;
    }
    sendNotification(PROXY_READY,
                     _position == 0 ? std::nullopt : std::optional(_list[_position - 1]));
    const Ref<StartupProxy> proxy = _list[_position].create();
    ++_position;
    proxy->_manager = this;
    proxy->init();
    core()->registerProxy(proxy);
}

}  // namespace framework
