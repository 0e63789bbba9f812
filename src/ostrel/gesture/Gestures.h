#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace display {
class Stage;
}

namespace ostrel {

class BaseGesture;

/// The gestures that are pressed at the moment, and the facts of the screen that all need.
class Gestures {
public:
    Gestures() = delete;

    static void init(display::Stage& stage);
    static void dispose();

    static display::Stage* stage();
    static int stageWidth();
    static int stageHeight();
    static bool isDesktopPlayer();
    /// On a mobile device gestures follow touches; elsewhere, the mouse.
    static bool isMobile();

private:
    friend class BaseGesture;

    static void addGestureRect(BaseGesture& gesture);
    static void removeGestureRect(const BaseGesture& gesture);
    /// The pressed gestures whose areas share this one's end point with it, the latest first. It is
    /// usually among them itself.
    static std::vector<Ref<BaseGesture>> getOverlappingGestures(const BaseGesture& gesture);
};

}  // namespace ostrel
