/*
 * Keeps the stage and the list of pressed gestures that all gestures share. BaseGesture adds
 * itself on a press and leaves after the release, and in between asks which others lie under the
 * same point. init must come before anything that uses the stage.
 */
#include "ostrel/gesture/Gestures.h"

#include "ostrel/gesture/BaseGesture.h"
#include "platform/display/Stage.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

namespace ostrel {

namespace {

struct State {
    Weak<display::Stage> stage;
    // Weak, so being listed does not keep a gesture alive.
    std::vector<Weak<BaseGesture>> pressed;
};

runtime::PerRun<State> state;

}  // namespace

void Gestures::init(display::Stage& stage) {
    *state = {&stage};
}

void Gestures::dispose() {
    state->pressed.clear();
}

display::Stage* Gestures::stage() {
    return state->stage;
}

int Gestures::stageWidth() {
    return stage()->stageWidth();
}

int Gestures::stageHeight() {
    return stage()->stageHeight();
}

bool Gestures::isDesktopPlayer() {
    return runtime::facts().isDesktopPlayer;
}

bool Gestures::isMobile() {
    return runtime::facts().isArm;
}

void Gestures::addGestureRect(BaseGesture& gesture) {
    // A gesture is listed once, and a new press moves it to the end as the latest.
    removeGestureRect(gesture);
    state->pressed.emplace_back(&gesture);
}

void Gestures::removeGestureRect(const BaseGesture& gesture) {
    // Entries whose gesture no longer exists are swept out as well.
    std::erase_if(state->pressed, [&](const auto& other) { return !other || other == &gesture; });
}

std::vector<Ref<BaseGesture>> Gestures::getOverlappingGestures(const BaseGesture& gesture) {
    const Point end{gesture.endTouchX(), gesture.endTouchY()};
    std::vector<Ref<BaseGesture>> overlapping;
    for (const auto& other : state->pressed) {
        if (!other || !other->enabled()) continue;
        // The end point must lie in both areas. With x ranges 0 to 100 and 50 to 150, 70 counts
        // and 20 does not.
        if (other->gestureRect().intersection(gesture.gestureRect()).contains(end))
            overlapping.push_back(other.lock());
    }
    // Puts the latest press first.
    std::ranges::reverse(overlapping);
    return overlapping;
}

}  // namespace ostrel
