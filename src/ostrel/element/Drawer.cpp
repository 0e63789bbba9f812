/*
 * Slides a panel in from one edge of its parent and out again, pushing a container aside by the
 * same distance. show and hide flip _openend and call move, which tweens drawer and container
 * together; onShown and onHidden follow at the end. Between movements, draw puts both back in
 * place after a change of size. The positions rest on axis, travel and closedPlace, which turn the
 * four edges into one signed distance along x or y.
 */
#include "ostrel/element/Drawer.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/element/Blocker.h"
#include "ostrel/style/SideBarStyle.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace ostrel {

namespace {

constexpr tween::Property<display::DisplayObject> POSITION[] = {display::X, display::Y};

/// The direction in which a drawer opens.
glm::ivec2 inwards(DrawerType type) {
    // The entries follow the order of DrawerType, TOP, RIGHT, BOTTOM, LEFT, since the enum value
    // is the index. RIGHT gives {-1, 0}, as it opens to the left.
    constexpr glm::ivec2 directions[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    return directions[static_cast<int>(type)];
}

void place(display::DisplayObject& object, int axis, double position) {
    axis == 0 ? object.setX(position) : object.setY(position);
}

}  // namespace

Drawer::Drawer(DrawerType type) : _type(type) {
    const bool sideways = axis() == 0;
    setWidthRelative(sideways ? SideBarStyle::WIDTH_RELATIVE : SideBarStyle::HEIGHT_RELATIVE);
    setHeightRelative(sideways ? SideBarStyle::HEIGHT_RELATIVE : SideBarStyle::WIDTH_RELATIVE);
    setHasBackground(true);
    background()->setFillAlpha(SideBarStyle::BACKGROUND_ALPHA);
    background()->setFillColor(SideBarStyle::BACKGROUND_COLOR);
    setBlockMainContainer(true);
    setSwipeToClose(true);
}

void Drawer::dispose() {
    const Ref<Element> self = this;
    Element::dispose();
    // Has to come before _openend is cleared and the tweens are killed: it moves the container
    // back to (0, 0) only if the drawer counts as open or moving.
    setContainerToSlide(nullptr);
    setBlockMainContainer(false);
    setSwipeToClose(false);
    tween::killTweensOf(this);
    tween::killTweensOf(contentContainer());
    _openend = false;
    removeFromParent();
    for (auto* signal : {&onShowStart, &onShowComplete, &onHideStart, &onHideComplete})
        signal->dispose();
}

void Drawer::show(double duration) {
    requireParent();
    if (std::exchange(_openend, true)) return;
    const Ref<Element> self = this;
    setVisible(true);
    // move reads _openend, so the flag is flipped before it. It also kills the shade's tweens, so
    // the fade below has to start after it.
    move(duration, Ease::quartOut, {this, &Drawer::onShown});
    if (_shade && _containerToSlide) {
        layShade();
        _shade->setTouchable(true);
        tween::to(*_shade, duration)
            .set(display::ALPHA, _blockerAlpha)
            .ease(Ease::sineOut)
            .delay(0.2);
    }
    onShowStart.trigger(this);
}

void Drawer::hide(double duration) {
    requireParent();
    if (!std::exchange(_openend, false)) return;
    const Ref<Element> self = this;
    move(duration, Ease::quartIn, {this, &Drawer::onHidden});
    if (_shade) {
        _shade->setTouchable(false);
        // The shade is gone in a third of the time, 0.1 of the default 0.3 seconds, well before
        // the drawer is.
        tween::to(*_shade, duration / 3).set(display::ALPHA, 0).ease(Ease::sineIn);
    }
    onHideStart.trigger(this);
}

void Drawer::setContainerToSlide(Sprite* container) {
    if (container == _containerToSlide) return;
    if (_push) std::exchange(_push, nullptr)->kill();
    if (_containerToSlide && (_openend || isMoving())) _containerToSlide->setPosition(0, 0);
    if (_shade) _shade->removeFromParent();
    _containerToSlide = container;
}

void Drawer::setBlockMainContainer(bool block) {
    if (block == blockMainContainer()) return;
    if (!block) {
        tween::killTweensOf(_shade);
        return std::exchange(_shade, nullptr)->removeFromParent(true);
    }
    // The shade's existence is itself the setting. It starts clear and is not put on display until
    // show lays it.
    _shade = make<Blocker>();
    _shade->setAlpha(0);
    _shade->onMouse.add({this, &Drawer::onShadeMouse});
}

void Drawer::setSwipeToClose(bool swipe) {
    if (swipe == swipeToClose()) return;
    if (!swipe) return std::exchange(_swipeGesture, nullptr)->dispose();

    // Only swipes towards our edge count, or a slanting one would be taken for another direction.
    using enum DrawerType;
    const auto from = [this](DrawerType closes) { return _type == closes ? 0.0 : -1.0; };
    // The closing direction gets 0 and the other three get -1: a RIGHT drawer passes {0, -1, -1,
    // -1}, a TOP one {-1, -1, -1, 0}.
    _swipeGesture =
        make<SwipeGesture>(this, Rect{from(RIGHT), from(BOTTOM), from(LEFT), from(TOP)});
    _swipeGesture->setMinDistance(OstrelUI::getPixelSizeFromUnits(1));
    _swipeGesture->onGesture.add({this, &Drawer::onSwipe});
}

void Drawer::draw(unsigned flags) {
    Element::draw(flags);
    // A running tween owns the position, so a draw in the middle of it must not snap the drawer to
    // its end.
    if (!displayParent() || isMoving()) return;
    place(*this, axis(), closedPlace() + (_openend ? travel() : 0));
    if (!_openend || !_containerToSlide) return;
    place(*_containerToSlide, axis(), travel());
    if (_shade && _shade->displayParent()) layShade();
}

int Drawer::axis() const {
    return inwards(_type).x != 0 ? 0 : 1;
}

double Drawer::travel() const {
    return glm::dot(Point{inwards(_type)}, Point{width(), height()});
}

double Drawer::closedPlace() {
    // A LEFT drawer 200 wide has a travel of 200, rests at -200 and opens to 0. A RIGHT one in a
    // parent 800 wide has a travel of -200, rests at 800 and opens to 600.
    return travel() > 0 ? -travel() : measureParent()[axis()];
}

bool Drawer::isMoving() const {
    return _movement && _movement->isActive();
}

void Drawer::requireParent() const {
    if (!displayParent())
        throw std::logic_error("[OstrelUI] Drawer hasn't yet been added to the DisplayList.");
}

void Drawer::move(double duration, Ease ease, Callback then) {
    if (_movement) _movement->kill();
    if (_push) _push->kill();
    tween::killTweensOf(_shade);

    // The same shift, duration and ease go to both tweens, so the container stays level with the
    // drawer's edge. When closing, the shift is 0 and the container returns to its place of rest.
    const double shift = _openend ? travel() : 0;
    _movement = tween::to(*this, duration)
                    .set(POSITION[axis()], closedPlace() + shift)
                    .ease(ease)
                    .then(then);
    if (_containerToSlide)
        _push = tween::to(*_containerToSlide, duration).set(POSITION[axis()], shift).ease(ease);
}

// Over the strip of the container that is still in view once it has been pushed.
void Drawer::layShade() {
    _shade->removeFromParent();
    Point size{_containerToSlide->width(), _containerToSlide->height()};
    Point corner{0};
    size[axis()] -= std::abs(travel());
    // In the container's own coordinates. For a container 800 wide, a RIGHT drawer with a travel
    // of -200 leaves 200 to 800 in view, and a LEFT one with a travel of 200 leaves 0 to 600.
    corner[axis()] = std::max(-travel(), 0.0);
    _shade->draw({corner.x, corner.y, size.x, size.y});
    // Calling Sprite's method by name passes over an Element's override, so the shade does not
    // become one of its laid-out children.
    _containerToSlide->Sprite::addChild(_shade);
}

void Drawer::onShown() {
    onShowComplete.trigger(this);
}

void Drawer::onHidden() {
    setVisible(false);
    if (_shade) _shade->removeFromParent();
    onHideComplete.trigger(this);
}

void Drawer::onShadeMouse(const display::MouseEvent& event) {
    // Without a parent hide would throw, so a late click is ignored.
    if (event.type == display::MouseEvent::Type::Click && displayParent()) hide();
}

void Drawer::onSwipe() {
    if (displayParent()) hide();
}

}  // namespace ostrel
