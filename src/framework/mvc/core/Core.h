#pragma once

#include "framework/mvc/core/Listener.h"
#include "framework/mvc/core/NotificationName.h"
#include "ostrel/util/AdvancedDictionary.h"
#include "platform/base/Signal.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace runtime {
class Stage;
}
namespace display {
class Sprite;
}

namespace framework {

class IMediator;
class IProxy;

/// Holds the proxies and mediators by name, and carries notifications to commands and listeners.
/// Dispatch is synchronous and re-entrant; an exception ends it and reaches the sender.
class Core final : public virtual Object {
    template <class T>
    using Given = std::type_identity_t<T>;

public:
    static constexpr NotificationName<runtime::Stage*> STARTUP{"startup"};

    /// Use `getInstance`: this throws while a core exists.
    Core();
    static Core* getInstance();

    /// Keeps stage and root, and sends `STARTUP`.
    void startup(runtime::Stage* stage, display::Sprite* root);
    /// The same, and then runs the command.
    template <class StartupCommand>
    void startup(runtime::Stage* stage, display::Sprite* root) {
        startup(stage, root);
        executeCommand<StartupCommand>();
    }
    /// Forgets everything without running any hook. The next `getInstance` makes a new core.
    void dispose();

    runtime::Stage* stage() const { return _stage; }
    display::Sprite* root() const { return _root; }

    /// One of the same name is replaced silently.
    IMediator* registerMediator(IMediator* mediator);
    Ref<IMediator> removeMediator(std::string_view name, bool removeAllNotifications = true);
    IMediator* retrieveMediator(std::string_view name) const;
    bool hasMediator(std::string_view name) const { return retrieveMediator(name) != nullptr; }

    IProxy* registerProxy(IProxy* proxy);
    Ref<IProxy> removeProxy(std::string_view name);
    IProxy* retrieveProxy(std::string_view name) const;
    bool hasProxy(std::string_view name) const { return retrieveProxy(name) != nullptr; }

    /// A name has at most one command, which is made anew for every run.
    template <class Command>
    void registerCommand(NotificationName<typename Command::Body> name) {
        channel(name.text).command = [](const void* body, Object* sender) {
            make<Command>()->execute(*static_cast<const typename Command::Body*>(body), sender);
        };
    }
    template <class Body>
    void removeCommand(NotificationName<Body> name) {
        channel(name.text).command = nullptr;
    }
    template <class Command>
    void executeCommand(typename Command::Body body = {}, Object* sender = nullptr) {
        const Busy busy{this};
        make<Command>()->execute(std::move(body), sender);
    }

    /// Runs the command, then the listeners in the order they were added, or the other way round.
    /// Listeners added or removed meanwhile count from the next dispatch on.
    template <class Body>
    void sendNotification(NotificationName<Body> name, Given<Body> body, Object* sender = nullptr,
                          bool commandsFirst = true) {
        if (onNotification.size() > 0) onNotification.trigger(name.text, toJson(body));
        dispatch(name.text, &body, sender, commandsFirst);
    }
    void sendNotification(NotificationName<> name) { sendNotification(name, {}); }

    /// A listener that is added twice is called twice.
    template <class Body>
    void addNotificationListener(NotificationName<Body> name,
                                 const Listener<Given<Body>>& listener) {
        subscribe(name.text, listener.subscription());
    }
    /// Removes its first occurrence.
    template <class Body>
    void removeNotificationListener(NotificationName<Body> name,
                                    const Listener<Given<Body>>& listener) {
        unsubscribe(name.text, *listener.subscription());
    }

    /// Of all notifications together, for finding leaks.
    std::size_t listenerCount() const;

    /// For tools that watch the game: the text of every notification and its body as JSON, just
    /// before it is dispatched.
    Signal<std::string_view, std::string_view> onNotification;

    /// Whether a command or a notification is being carried out.
    bool isBusy() const { return _depth > 0; }
    /// Each time the outermost command or notification has returned, for work that those inside it
    /// gathered to do once, such as a save. An error in a listener is reported as uncaught.
    Signal<> onSettled;

private:
    friend class Mediator;

    /// Counts one command or dispatch, and settles when the outermost ends.
    class Busy {
    public:
        explicit Busy(Core* core) : _core(core) { ++_core->_depth; }
        Busy(const Busy&) = delete;
        ~Busy() {
            if (--_core->_depth == 0) _core->settle();
        }

    private:
        Ref<Core> _core;
    };

    struct Channel {
        void (*command)(const void* body, Object* sender) = nullptr;
        std::vector<Ref<Subscription>> listeners;
    };

    Channel& channel(std::string_view name);
    void subscribe(std::string_view name, Ref<Subscription> subscription);
    void unsubscribe(std::string_view name, const Subscription& subscription);
    void dispatch(std::string_view name, const void* body, Object* sender, bool commandsFirst);
    void settle() noexcept;
    void announceSettled();

    ostrel::AdvancedDictionary<std::string, Ref<IProxy>> _proxies;
    ostrel::AdvancedDictionary<std::string, Ref<IMediator>> _mediators;
    ostrel::AdvancedDictionary<std::string_view, Channel> _channels;  // the names are constants
    runtime::Stage* _stage = nullptr;
    display::Sprite* _root = nullptr;
    int _depth = 0;
};

}  // namespace framework
