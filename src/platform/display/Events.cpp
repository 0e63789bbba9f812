/*
 * Answers where a touch lies in a given object's own coordinates.
 */
#include "platform/display/Events.h"

#include "platform/display/DisplayObject.h"

namespace display {

Point TouchEvent::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

}  // namespace display
