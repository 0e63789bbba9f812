/*
 * Gives a mediator its name and keeps its own record of what it listens to, beside the core's.
 * Subscriptions go into both, which lets `dispose` withdraw them all without the caller listing
 * them.
 */
#include "framework/mvc/core/Mediator.h"

#include "platform/runtime/PerRun.h"

namespace framework {
namespace {

runtime::PerRun<int> nextId;

}  // namespace

Mediator::Mediator(std::string_view name, Object* viewComponent, bool isSingleInstance)
    : _name(name), _viewComponent(viewComponent), _isSingleInstance(isSingleInstance) {
    if (isSingleInstance) return;
    // Lets several instances be registered side by side: with id 3, `Popup` becomes `Popup3`.
    _id = (*nextId)++;
    _name += std::to_string(_id);
}

void Mediator::removeAllNotificationListeners() {
    for (const auto& [name, subscription] : _listeners)
        core()->unsubscribe(name, *subscription);
    _listeners.dispose();
}

void Mediator::dispose() {
    // The core may hold the last reference, and `_viewComponent` is still touched after removal.
    const Ref<Mediator> self = this;
    removeAllNotificationListeners();
    // A successor may have taken the name meanwhile.
    if (core()->retrieveMediator(_name) == this) core()->removeMediator(_name);
    _viewComponent.reset();
}

void Mediator::subscribe(std::string_view name, const Ref<Subscription>& subscription) {
    core()->subscribe(name, subscription);
    _listeners.put(name, subscription);
}

void Mediator::unsubscribe(std::string_view name, const Subscription& subscription) {
    core()->unsubscribe(name, subscription);
    _listeners.remove(name);
}

}  // namespace framework
