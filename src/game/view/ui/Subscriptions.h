/*
 * Pairs each registration with a stored call that undoes it, so that a widget can drop all its
 * notification listeners at once.
 */
#pragma once

#include "framework/mvc/core/Core.h"
#include "game/Notification.h"

#include <vector>

namespace game {

/// The notifications that a widget hears. Its `dispose` calls `clear`.
class Subscriptions {
public:
    // Body is deduced from the name alone, so the listener may be anything that converts to the
    // matching type.
    template <class Body>
    void add(Notification::Name<Body> name,
             const framework::Listener<std::type_identity_t<Body>>& listener) {
        framework::Core::getInstance()->addNotificationListener(name, listener);
        _removals.emplace_back([name, listener] {
            framework::Core::getInstance()->removeNotificationListener(name, listener);
        });
    }

    // The list is emptied before the removals run, so a repeated call finds nothing to do.
    void clear() {
        for (const Callback& remove : std::exchange(_removals, {}))
            remove();
    }

private:
    std::vector<Callback> _removals;
};

}  // namespace game
