/*
 * Runs the draw passes that an element's flags ask for, in an order where each can use the results
 * before it. Children are validated first, then the size is taken from the parent, the children or
 * a fixed value, and scaling and alignment work from that size before the layout runs. The passes
 * share _parentSize, _clip, _width and _height, so a draw without the size pass uses the values
 * last measured.
 */
#include "ostrel/element/Element.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/element/Badge.h"
#include "ostrel/element/Blocker.h"
#include "ostrel/util/Pixels.h"

namespace ostrel {

void Element::draw(unsigned flags) {
    if (flags & InvalidationFlag::CHILDS) validateChildren();
    // A parent with no width or height yet ends the draw here, so nothing is scaled, aligned or
    // laid out against a size of 0.
    if (flags & InvalidationFlag::SIZE && !resize()) return stopWaiting();
    if (flags & InvalidationFlag::CONTENT_SCALE) scaleContent();
    if (flags & InvalidationFlag::ALIGN) align();
    if (flags & InvalidationFlag::LAYOUT && _layout) _layout->draw(std::vector(elements()), *this);
    if (_master) _master->invalidate();
    stopWaiting();
}

void Element::validateChildren() {
    // Walks a copy, since validating a child may change the list and would break iterators into
    // it.
    for (const auto& child : std::vector(elements())) {
        if (auto* element = dynamic_cast<Element*>(child.get())) element->validate();
    }
}

Point Element::measureParent() {
    const Sprite* parent = displayParent();
    if (!parent) return _parentSize;

    const auto* container = dynamic_cast<const Container*>(parent);
    const Element* holder = container ? container->master() : nullptr;
    // A container with a master holds that element's content, so the room is the master's clip and
    // not the extent of what the container holds.
    const std::optional<Rect> room = holder ? holder->_clip : parent->scrollRect();
    _parentSize =
        room ? Point{room->width, room->height} : Point{parent->width(), parent->height()};
    return _parentSize;
}

bool Element::resize() {
    measureParent();
    if (_parentSize.x == 0 || _parentSize.y == 0) return false;

    _clip = {0, 0, std::max(widthByMode(), 0.0), std::max(heightByMode(), 0.0)};
    setScrollRect(_clip);
    _width = toInt(_clip.width);
    _height = toInt(_clip.height);
    _widthUnits = OstrelUI::getUnitsFromPixelSize(_width);
    _heightUnits = OstrelUI::getUnitsFromPixelSize(_height);
    redrawBackground();
    if (_blocker) _blocker->redraw();
    return true;
}

double Element::widthByMode() const {
    switch (_widthSizeMode) {
    case SizeMode::RELATIVE_TO_PARENT: return _parentSize.x * _widthRelative;
    // Parent 400 wide, x 100, relative 1, margin 20: 300 * 1 - 20 = 280. The margin comes off
    // after the factor.
    case SizeMode::REMAINING_WIDTH: return (_parentSize.x - x()) * _widthRelative - _marginRight;
    case SizeMode::RELATIVE_TO_CHILDREN: {
        const Rect content = _contentContainer->bounds(this);
        return (std::abs(content.x) + std::abs(content.right())) * _widthRelative;
    }
    default: return _width;
    }
}

double Element::heightByMode() const {
    switch (_heightSizeMode) {
    case SizeMode::RELATIVE_TO_PARENT: return _parentSize.y * _heightRelative;
    case SizeMode::REMAINING_HEIGHT: return (_parentSize.y - y()) * _heightRelative - _marginBottom;
    case SizeMode::RELATIVE_TO_CHILDREN: {
        const Rect content = _contentContainer->bounds(_contentContainer);
        return (std::abs(content.y) + std::abs(content.bottom())) * _heightRelative;
    }
    default: return _height;
    }
}

void Element::redrawBackground() {
    if (hasBackground()) return _background->redraw();
    _background->clear();
}

void Element::scaleContent() {
    Container& content = *_contentContainer;
    // Measured at scale 1, or the scale of the last draw would compound. This also undoes an
    // earlier fit when the mode is now NONE.
    content.setScale(1);
    if (_scaleMode == ScaleMode::NONE) return;
    const Rect natural = content.bounds(&content);
    if (natural.empty()) return;

    const Point fit{_width / natural.width, _height / natural.height};
    if (_scaleMode == ScaleMode::FIT_BOTH) {
        content.setScaleX(fit.x);
        content.setScaleY(fit.y);
        return;
    }
    const bool byWidth = _scaleMode == ScaleMode::FIT_GREATER_SIDE
                             ? natural.width <= natural.height
                             : _scaleMode == ScaleMode::FIT_HORIZONTAL;
    content.setScale(byWidth ? fit.x : fit.y);
    // Comes after the scaling, because width and height must already include it for the content to
    // be centred.
    content.setPosition(halved(_width - content.width()), halved(_height - content.height()));
}

void Element::align() {
    const Point spare = _parentSize - Point{_clip.width, _clip.height};
    if (_scaleMode == ScaleMode::NONE || _scaleMode == ScaleMode::FIT_VERTICAL) {
        if (_alignH == HAlign::CENTER) setX(halved(spare.x));
        if (_alignH == HAlign::LEFT) setX(_marginLeft);
        if (_alignH == HAlign::RIGHT) setX(spare.x - _marginRight);
    }
    if (_scaleMode == ScaleMode::NONE || _scaleMode == ScaleMode::FIT_HORIZONTAL) {
        if (_alignV == VAlign::CENTER) setY(halved(spare.y));
        if (_alignV == VAlign::TOP) setY(_marginTop);
        if (_alignV == VAlign::BOTTOM) setY(spare.y - _marginBottom);
    }
    setPosition(toInt(x()), toInt(y()));
    placeBadge();
}

void Element::placeBadge() {
    if (!_badge || !displayParent()) return;
    // The badge's middle sits on the top right corner: x 100, width 50 and a badge 20 wide give
    // 140. It goes into the parent because this element's scroll rect would clip it.
    _badge->setPosition(x() + _width - halved(_badge->width()), y() - halved(_badge->height()));
    displayParent()->Sprite::addChild(_badge);
}

}  // namespace ostrel
