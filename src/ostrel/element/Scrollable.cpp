/*
 * Scrolls content by moving the scroll rect of _scrollContainer, and lets it glide on with
 * friction after a flick. The gesture moves nothing itself: onMove stores the finger's movement as
 * _speed, and update glides each enabled axis by it, then refreshes that axis's scrollbar. Updates
 * run while the scrollable is on the stage and not locked. A press stops the glide, and so does
 * the end of a long or locked press.
 */
#include "ostrel/element/Scrollable.h"

#include "ostrel/OstrelUI.h"
#include "platform/runtime/System.h"

namespace ostrel {

namespace {

constexpr double FRICTION = 0.92;
constexpr double SLOWEST[] = {0.001, 0.0001};  // by axis
constexpr int LONGEST_FLICK = 200;             // milliseconds
constexpr int BAR_MARGIN = 2;

}  // namespace

Scrollable::Scrollable()
    : _scrollbarH(make<Scrollbar>(this, ScrollBarType::HORIZONTAL)),
      _scrollbarV(make<Scrollbar>(this, ScrollBarType::VERTICAL)) {
    // The content moves into _scrollContainer, whose rect does the scrolling; the scrollbars are
    // added beside it, so they stay in place.
    _scrollContainer->addChild(contentContainer());
    Sprite::addChild(_scrollContainer);
    setScrollHEnabled(true);
    setScrollVEnabled(true);

    _gesture->onStart.add({this, &Scrollable::onPress});
    _gesture->onGesture.add({this, &Scrollable::onMove});
    _gesture->onStop.add({this, &Scrollable::onRelease});
    onAddedToStage.add({this, &Scrollable::startUpdating});
    onRemovedFromStage.add({this, &Scrollable::stopUpdating});
}

void Scrollable::dispose() {
    // Keeps this object alive to the end, since Element::dispose may release the last other
    // reference.
    const Ref<Element> self = this;
    Element::dispose();
    _scrollContainer->dispose();
    _scrollContainer->removeChildren();
    _gesture->dispose();
    onScroll.dispose();
    stopUpdating();
}

void Scrollable::deactivate(const std::any& data) {
    stopScrolling();
    Element::deactivate(data);
}

display::DisplayObject* Scrollable::hitTest(Point local) {
    if (DisplayObject* hit = Element::hitTest(local)) return hit;
    return isDisposed() ? nullptr : DisplayObject::hitTest(local);
}

void Scrollable::enableAxis(Scrollbar& bar, bool enabled) {
    if (!enabled) return bar.removeFromParent();
    Sprite::addChild(&bar);
}

void Scrollable::cullElements() {
    const auto& children = elements();
    // By index, since a child that is told may change the list.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (i >= children.size()) continue;
        const Ref<DisplayObject> child = children[i];
        const double top = child->y() - _scrollPosition.y;
        // A child at y 500, 50 high, has its top at -40 when scrolled to 540 and still shows 10;
        // scrolled to 560 it ends at -10 and is hidden.
        const bool inside = top + child->height() >= 0 && top <= height();
        // The visible flag doubles as the record of the last state, so a listener is told at a
        // change and not at each update.
        if (inside == child->visible()) continue;
        child->setVisible(inside);
        if (auto* listener = dynamic_cast<IActivate*>(child.get()))
            inside ? listener->activate() : listener->deactivate();
    }
}

void Scrollable::lock() {
    // Both are set because the press may have been noted already as unlocked. unlock leaves
    // _lockedDuringPress as it is, for onRelease to read.
    _locked = _lockedDuringPress = true;
    stopScrolling();
}

void Scrollable::unlock() {
    _locked = false;
    stopScrolling();
}

void Scrollable::centerContent() {
    const Point content{contentContainer()->getWidth(), contentContainer()->getHeight()};
    // In a view of 400, content of 1000 scrolls to 300. Content of 200 gets -100, which centres
    // it, and glide leaves it there because it fits.
    scrollTo((content - Point{width(), height()}) * 0.5);
}

void Scrollable::draw(unsigned flags) {
    Element::draw(flags);
    // The position is the same, but the rect also carries the width and height, which the draw may
    // have changed.
    scrollTo(_scrollPosition);
    const int inset = _scrollbarV->barWidth() + BAR_MARGIN;
    _scrollbarV->setX(width() - inset);
    _scrollbarH->setY(height() - inset);
}

void Scrollable::update(double) {
    if (_locked) return;
    if (scrollHEnabled()) {
        glide(0, contentContainer()->width(), width());
        _scrollbarH->update();
    }
    if (scrollVEnabled()) {
        glide(1, contentContainer()->height(), height());
        _scrollbarV->update();
    }
    if (_useElementCulling) cullElements();
}

// The edges are heeded before the step, so the content overshoots by its speed and settles back.
// Content that was let go beyond an edge, by a slow drag, goes back to it at once.
void Scrollable::glide(int axis, double content, double view) {
    double& speed = _speed[axis];
    if (content <= view) return;

    Point position = _scrollPosition;
    if (speed == 0) {
        const double edge = std::clamp<double>(position[axis], 0, toInt(content - view));
        // Returning here keeps onScroll silent while the content rests within its edges.
        if (edge == position[axis]) return;
        position[axis] = edge;
        scrollTo(position);
        return onScroll.trigger(this);
    }
    // Content 1000, view 400: from 595 at speed 10 it goes to 605, then at 9.2 from the edge at
    // 600 to 609. Just the edge ahead is heeded, so movement back from beyond the other one is not
    // cut short.
    const double held =
        speed < 0 ? std::max(position[axis], 0.0) : std::min(position[axis], content - view);
    position[axis] = toInt(held + speed);
    scrollTo(position);
    onScroll.trigger(this);

    // A speed of 10 falls below 0.001 after 111 updates and below 0.0001 after 139.
    speed *= FRICTION;
    if (std::abs(speed) < SLOWEST[axis]) speed = 0;
}

void Scrollable::scrollTo(Point position) {
    _scrollPosition = position;
    _scrollContainer->setScrollRect(Rect{position.x, position.y, width(), height()});
}

void Scrollable::startUpdating() {
    ostrel_internal::addToUpdateList(this);
}

void Scrollable::stopUpdating() {
    stopScrolling();
    ostrel_internal::removeFromUpdateList(this);
}

void Scrollable::onPress() {
    stopScrolling();
    _pressTime = runtime::now();
    _lockedDuringPress = _locked;
}

void Scrollable::onMove() {
    // Negative, because a finger moving right must lower the scroll position for the content to
    // follow it.
    _speed = -Point{_gesture->translateX(), _gesture->translateY()};
}

// A range unlocks us just before we hear the same release, which must not become a flick.
void Scrollable::onRelease() {
    if (_lockedDuringPress || runtime::now() - _pressTime > LONGEST_FLICK) stopScrolling();
}

}  // namespace ostrel
