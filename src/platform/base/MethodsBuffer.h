#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/KeyedMap.h"

inline namespace base {

/// Calls that are kept for each object, to be run together later. A call carries its own arguments.
class MethodsBuffer {
public:
    void addMethod(const Object& object, Callback method) {
        if (!_queues.hasKey(&object)) _queues.put(&object, {});
        _queues.find(&object)->push_back(std::move(method));
    }

    /// Calls that are added for the object meanwhile are dropped.
    void callMethods(const Object& object) {
        const Ref<const Object> key = &object;
        for (const Callback& method : _queues.get(key))
            method();
        _queues.remove(key);
    }

    void dispose() { _queues.dispose(); }

private:
    KeyedMap<Ref<const Object>, std::vector<Callback>> _queues;
};

}  // namespace base
