#include "platform/display/Events.h"

#include "platform/display/DisplayObject.h"

namespace display {

bool TouchEvent::isOn(const DisplayObject& object) const {
    return target == &object ||
           std::ranges::any_of(path, [&](const auto& step) { return step == &object; });
}

Point TouchEvent::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

}  // namespace display
