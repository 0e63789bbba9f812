/*
 * Keeps one core per run, with its proxies and mediators by name and a channel for each
 * notification name. A channel joins at most one command with a list of subscriptions, and
 * `dispatch` runs both. Every dispatch holds a `Busy`, and when the outermost one ends, `settle`
 * announces it through `onSettled`.
 */
#include "framework/mvc/core/Core.h"

#include "framework/mvc/interfaces/IMediator.h"
#include "framework/mvc/interfaces/IProxy.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <stdexcept>

namespace framework {
namespace {

runtime::PerRun<Ref<Core>> theCore;

}  // namespace

Core::Core() {
    if (*theCore) {
        throw std::logic_error("Core is a singleton class, use 'Core.getInstance()' instead.");
    }
    *theCore = this;
}

Core* Core::getInstance() {
    // The result of `make` can be ignored because the constructor stores the new core in
    // `theCore`.
    if (!*theCore) make<Core>();
    return *theCore;
}

void Core::startup(runtime::Stage* stage, display::Sprite* root) {
    _stage = stage;
    _root = root;
    sendNotification(STARTUP, stage);
}

void Core::dispose() {
    // `theCore` may hold the last reference, and resetting it must not destroy the core in the
    // middle of this method.
    const Ref<Core> self = this;
    _channels.dispose();
    _mediators.dispose();
    _proxies.dispose();
    _stage = nullptr;
    if (theCore->get() == this) theCore->reset();
}

IMediator* Core::registerMediator(IMediator* mediator) {
    // Stored before the hook runs, so `onRegister` can already find the mediator by name.
    _mediators.put(mediator->name(), mediator);
    mediator->onRegister();
    return mediator;
}

Ref<IMediator> Core::removeMediator(std::string_view name, bool removeAllNotifications) {
    // The `Ref` keeps the mediator alive for `onRemove` once the dictionary has let go of it.
    Ref<IMediator> mediator = retrieveMediator(name);
    if (!mediator) return nullptr;
    if (removeAllNotifications) mediator->removeAllNotificationListeners();
    _mediators.remove(mediator->name());
    mediator->onRemove();
    return mediator;
}

IMediator* Core::retrieveMediator(std::string_view name) const {
    return _mediators.get(std::string(name));
}

IProxy* Core::registerProxy(IProxy* proxy) {
    _proxies.put(proxy->name(), proxy);
    proxy->onRegister();
    return proxy;
}

Ref<IProxy> Core::removeProxy(std::string_view name) {
    Ref<IProxy> proxy = _proxies.remove(std::string(name));
    if (proxy) proxy->onRemove();
    return proxy;
}

IProxy* Core::retrieveProxy(std::string_view name) const {
    return _proxies.get(std::string(name));
}

std::size_t Core::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, channel] : _channels)
        count += std::ranges::count_if(channel.listeners, &Subscription::alive);
    return count;
}

Core::Channel& Core::channel(std::string_view name) {
    if (!_channels.hasKey(name)) _channels.put(name, {});
    return *_channels.find(name);
}

void Core::subscribe(std::string_view name, Ref<Subscription> subscription) {
    auto& listeners = channel(name).listeners;
    // Listeners whose owner is gone are swept out here, so a channel that is subscribed to
    // repeatedly does not pile them up.
    std::erase_if(listeners, [](const Ref<Subscription>& listener) { return !listener->alive(); });
    listeners.push_back(std::move(subscription));
}

void Core::unsubscribe(std::string_view name, const Subscription& subscription) {
    auto& listeners = channel(name).listeners;
    // Compares targets, not pointers, so a newly written `{this, &Hud::onScore}` matches the one
    // added earlier. If it was added twice, one call remains.
    const auto found = std::ranges::find_if(listeners, [&](const Ref<Subscription>& listener) {
        return listener->equals(subscription);
    });
    if (found != listeners.end()) listeners.erase(found);
}

void Core::dispatch(std::string_view name, const void* body, Object* sender, bool commandsFirst) {
    // Declared first and so destroyed last, also when an exception passes. A notification sent
    // from within another takes the depth from 1 to 2 and back, and only the return to 0 settles.
    const Busy busy{this};
    const Ref<Object> keptSender = sender;
    const auto runCommand = [&] {
        if (const auto command = channel(name).command) command(body, sender);
    };

    if (commandsFirst) runCommand();
    // A copy, because listeners may change the channel while it is walked: one removed meanwhile
    // is still called this time. With `commandsFirst` it is taken after the command, so listeners
    // which that command adds do hear this notification.
    const std::vector<Ref<Subscription>> listeners = channel(name).listeners;
    for (const Ref<Subscription>& listener : listeners)
        listener->call(body, sender);
    if (!commandsFirst) runCommand();
}

void Core::settle() noexcept {
    // This may run while an exception is on its way to the sender, so nothing may leave it.
    if (onSettled.size() > 0) runtime::guarded({this, &Core::announceSettled});
}

void Core::announceSettled() {
    // The depth is already 0 here, so a notification sent by one of these listeners is an
    // outermost one itself and settles again.
    onSettled.trigger();
}

}  // namespace framework
