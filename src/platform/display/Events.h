#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

#include <vector>

namespace display {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One step of one touch. It goes to the object that the touch began on, wherever the finger is
/// now, and then bubbles through that object's ancestors to the stage. The mouse is a touch.
struct TouchEvent {
    int id;
    TouchPhase phase;
    Point global;  ///< in stage pixels
    Ref<DisplayObject> target;
    /// The target and its ancestors as they were when the touch began. All of them hear its end,
    /// whatever has happened to the tree since.
    std::vector<Weak<DisplayObject>> path;

    Point location(const DisplayObject& space) const;
};

/// Only the classic display list sends these, for the mouse or the first finger. They go to the
/// object under the pointer and bubble; ReleaseOutside goes to the object that was pressed.
struct MouseEvent {
    enum class Type { Down, Move, Up, ReleaseOutside, Click, Wheel };

    Type type;
    Point global;
    Ref<DisplayObject> target;
    int delta = 0;  ///< of the wheel
};

}  // namespace display
