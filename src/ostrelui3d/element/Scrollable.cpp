/*
 * Scrolls the content by a speed instead of moving it with the finger directly. The gesture sets
 * the speed, and `update` applies it on each frame while the element is on the stage, with
 * friction wearing it down. After a validation, and on each frame unless locked, children beyond
 * the view can be hidden and told so.
 */
#include "ostrelui3d/element/Scrollable.h"

#include "platform/runtime/System.h"

namespace ostrelui3d {

namespace {

constexpr int LONGEST_FLICK = 200;  // milliseconds from press to release

}  // namespace

Scrollable::Scrollable()
    : _gesture(make<TranslateGesture>(this)), _touchArea(make<display::Quad>(100, 100, 0x000000)) {
    _gesture->onStart.add({this, &Scrollable::onStart});
    _gesture->onStop.add({this, &Scrollable::onStop});
    _gesture->onGesture.add({this, &Scrollable::onTranslate});
    _touchArea->setAlpha(0);
    Sprite::addChildAt(_touchArea, 0);
    onValidated.add({this, &Scrollable::cullIfWanted});
}

void Scrollable::dispose() {
    _gesture->dispose();
    _onScroll.dispose();
    Element::dispose();
}

void Scrollable::deactivate(const std::any& data) {
    Element::deactivate(data);
    halt();
}

void Scrollable::lock() {
    _locked = true;
    halt();
}

void Scrollable::unlock() {
    _locked = false;
    // The gesture goes on writing speeds while the list is locked, so unlocking halts as well.
    halt();
}

void Scrollable::draw(unsigned flags) {
    // The children measure the clip, so they must not find that of a former size.
    setClipRect({});
    Element::draw(flags);
    _touchArea->setWidth(_width);
    _touchArea->setHeight(_height);
    setClipRect(Rect{0, 0, double(_width), double(_height)});
}

void Scrollable::onFirstAddedToStage() {
    Element::onFirstAddedToStage();
    // `initialize` or a listener of `onValidated` may have disposed it.
    if (_disposed) return;
    // Frames reach it only while it is on the stage, so a list that is put back scrolls again.
    onRemovedFromStage.add({this, &Scrollable::onLeftStage});
    onEnterFrame.add({this, &Scrollable::update});
}

void Scrollable::onLeftStage() {
    halt();
}

void Scrollable::onStart() {
    halt();
    _pressedAt = runtime::now();
}

void Scrollable::onTranslate() {
    // The latest translation replaces the speed and is not added to it; the content moves on the
    // next `update`.
    _speedX = _gesture->translateX();
    _speedY = _gesture->translateY();
}

void Scrollable::onStop() {
    // A release after 150 milliseconds lets the content glide on, one after 250 stops it.
    if (runtime::now() - _pressedAt > LONGEST_FLICK) halt();
}

void Scrollable::update() {
    if (_locked) return;
    if (_scrollHEnabled) glide(0, _speedX, 0.001);
    if (_scrollVEnabled) glide(1, _speedY, 0.0001);
    cullIfWanted();
}

void Scrollable::glide(int axis, double& speed, double stopBelow) {
    if (speed == 0) return;
    Container& content = *_contentContainer;
    const double overhang = axis == 0 ? content.width() - _width : content.height() - _height;
    if (overhang <= 0) return;

    // Back to the edge first, so that it is never more than one step beyond it.
    Point place{content.x(), content.y()};
    // Content 1000 high in a view of 400 ranges from -600 to 0. From -590 a speed of -30 leads to
    // -620; the next frame starts again from -600, so the overshoot shrinks with the speed.
    place[axis] =
        (speed > 0 ? std::min(place[axis], 0.0) : std::max(place[axis], -overhang)) + speed;
    content.setPosition(place.x, place.y);
    _onScroll.trigger(this);

    speed *= _friction;
    if (std::abs(speed) < stopBelow) speed = 0;
}

void Scrollable::cullIfWanted() {
    if (_useElementCulling) cullElements();
}

void Scrollable::cullElements() {
    if (!_scrollHEnabled && !_scrollVEnabled) return;
    const auto outside = [](double start, double size, int view) {
        // Touching the edge still counts as inside: a child 50 high is kept at -50 and hidden at
        // -51.
        return start + size < 0 || start > view;
    };
    for (std::size_t i = _elements.size(); i-- > 0;) {
        if (i >= _elements.size()) continue;  // a child may have shortened the list
        const Ref<DisplayObject> child = _elements[i];
        const bool hidden =
            (_scrollVEnabled && outside(child->y() + scrollY(), child->height(), _height)) ||
            (_scrollHEnabled &&
             outside(child->x() + scrollX(), child->width(), _width - _cullingBorderRight));
        // Skips a child that is already in the right state, so it is told only of changes.
        // `visible` is the sole record of that state: a child hidden by other means while in view
        // is shown again and activated.
        if (child->visible() != hidden) continue;

        child->setVisible(!hidden);
        if (auto* told = dynamic_cast<IActivate*>(child.get())) {
            hidden ? told->deactivate() : told->activate();
        }
    }
}

}  // namespace ostrelui3d
