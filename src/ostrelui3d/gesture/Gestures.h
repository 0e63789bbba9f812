#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace ostrelui3d {

class BaseGesture;

/// Knows the gestures whose touch is in progress.
class Gestures {
public:
    Gestures() = delete;

    static void init();
    static void dispose();

    static bool isDesktopPlayer();
    static bool isMobile();
    static int stageWidth();
    static int stageHeight();

    // For the toolkit's own classes.
    static void addActive(BaseGesture& gesture);
    static void removeActive(BaseGesture& gesture);
    /// The enabled, active gestures that share the place where this one's touch is, newest first.
    /// It is normally among them itself.
    static std::vector<Ref<BaseGesture>> overlapping(const BaseGesture& gesture);
};

}  // namespace ostrelui3d
