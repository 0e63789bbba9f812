#include "framework/mvc/core/Proxy.h"

#include "platform/runtime/PerRun.h"

namespace framework {
namespace {

runtime::PerRun<Weak<Proxy>> lastSingleton;

}  // namespace

Proxy::Proxy(std::string_view name, Object* initialData, bool isSingleton)
    : data(initialData), _name(name) {
    setIsSingleton(isSingleton);
}

Proxy* Proxy::instance() {
    return *lastSingleton;
}

void Proxy::setIsSingleton(bool isSingleton) {
    _isSingleton = isSingleton;
    *lastSingleton = isSingleton ? this : nullptr;
}

}  // namespace framework
