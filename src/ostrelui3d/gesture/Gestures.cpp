/*
 * Keeps a list, one for each run, of the gestures whose touch is in progress, and finds those that
 * share a point. Entries are weak, so the list keeps no gesture alive; dead ones are swept out
 * whenever a gesture is added or removed.
 */
#include "ostrelui3d/gesture/Gestures.h"

#include "ostrelui3d/gesture/BaseGesture.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

namespace ostrelui3d {

namespace {

runtime::PerRun<std::vector<Weak<BaseGesture>>> active;

}  // namespace

void Gestures::init() {
    active->clear();
}

void Gestures::dispose() {
    active->clear();
}

bool Gestures::isDesktopPlayer() {
    return runtime::facts().isDesktopPlayer;
}

bool Gestures::isMobile() {
    return runtime::facts().isArm;
}

int Gestures::stageWidth() {
    return runtime::stage().width();
}

int Gestures::stageHeight() {
    return runtime::stage().height();
}

void Gestures::addActive(BaseGesture& gesture) {
    // Keeps a gesture from being listed twice and moves it to the end, the newest place.
    removeActive(gesture);
    active->emplace_back(&gesture);
}

void Gestures::removeActive(BaseGesture& gesture) {
    std::erase_if(*active, [&](const auto& other) { return !other || other == &gesture; });
}

// The touch must lie in both rectangles: with spans of 0 to 100 and 50 to 150, a touch at 70
// counts and one at 20 does not. The Refs keep the results alive while the caller runs callbacks.
std::vector<Ref<BaseGesture>> Gestures::overlapping(const BaseGesture& gesture) {
    const Point touch{gesture.endTouchX(), gesture.endTouchY()};
    std::vector<Ref<BaseGesture>> found;
    for (auto entry = active->rbegin(); entry != active->rend(); ++entry) {
        BaseGesture* other = *entry;
        if (other && other->enabled() &&
            other->gestureRect().intersection(gesture.gestureRect()).contains(touch)) {
            found.emplace_back(other);
        }
    }
    return found;
}

}  // namespace ostrelui3d
