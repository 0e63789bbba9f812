#pragma once

#include "framework/mvc/interfaces/INotifier.h"

namespace framework {

/// A named participant that the core holds and that listens to notifications.
class IMediator : public virtual INotifier {
public:
    virtual const std::string& name() const = 0;
    virtual int id() const = 0;
    virtual Object* viewComponent() const = 0;

    /// One listener a name is recorded, for `removeAllNotificationListeners` to find.
    template <class Body>
    void addNotificationListener(NotificationName<Body> name,
                                 const Listener<std::type_identity_t<Body>>& listener) {
        subscribe(name.text, listener.subscription());
    }
    template <class Body>
    void removeNotificationListener(NotificationName<Body> name,
                                    const Listener<std::type_identity_t<Body>>& listener) {
        unsubscribe(name.text, *listener.subscription());
    }
    virtual void removeAllNotificationListeners() = 0;

    virtual void onRegister() = 0;
    virtual void onRemove() = 0;
    virtual void dispose() = 0;

private:
    virtual void subscribe(std::string_view name, const Ref<Subscription>& subscription) = 0;
    virtual void unsubscribe(std::string_view name, const Subscription& subscription) = 0;
};

}  // namespace framework
