#pragma once

#include "framework/mvc/core/Core.h"

namespace framework {

/// Sends through the core with itself as the sender, commands first.
class INotifier : public virtual Object {
public:
    template <class Body>
    void sendNotification(NotificationName<Body> name, std::type_identity_t<Body> body) {
        core()->sendNotification(name, std::move(body), this);
    }
    void sendNotification(NotificationName<> name) { sendNotification(name, {}); }

    Core* core() const { return Core::getInstance(); }
};

}  // namespace framework
