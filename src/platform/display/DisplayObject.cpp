/*
 * Places objects in a tree of affine transforms, and measures, hits and announces them through it.
 * Position, scale, rotation and pivot are stored apart and made into a matrix on demand, so
 * setters have nothing to invalidate. Sizes, bounds and the default hit test all ask the virtual
 * `extent` for a box in the space they need.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace display {

Point transformed(const Matrix& matrix, Point point) {
    return matrix * glm::dvec3{point, 1};
}

Rect transformed(const Matrix& matrix, const Rect& rect) {
    const Point corner = transformed(matrix, Point{rect.x, rect.y});
    // The images of the two sides. Their negative parts move the least corner: a 10 by 20 box at
    // the origin, turned by 90 degrees, has sides (0, 10) and (-20, 0), so it becomes a 20 by 10
    // box at (-20, 0).
    const Point across = Point{matrix[0]} * rect.width;
    const Point down = Point{matrix[1]} * rect.height;
    const Point least = corner + glm::min(across, 0.0) + glm::min(down, 0.0);
    const Point size = glm::abs(across) + glm::abs(down);
    return {least.x, least.y, size.x, size.y};
}

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::dispose() {
    onAddedToStage.dispose();
    onRemovedFromStage.dispose();
    onEnterFrame.dispose();
    onTouch.dispose();
    onMouse.dispose();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    // The flag guards the cast: a tree whose root is not a stage gives null.
    return top->_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->Sprite::removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

// Listeners may move anything, so each object compares where it is now with what it was last told.
void DisplayObject::announceStage() {
    const bool onStage = stage() != nullptr;
    if (onStage == _knownOnStage) return;
    // Set before the signal, so that a listener which causes another announcement does not make
    // this one repeat.
    _knownOnStage = onStage;
    (onStage ? onAddedToStage : onRemovedFromStage).trigger();

    const auto children = displayChildren();
    // Iterates over a copy that holds references, since listeners may change the child list during
    // the loop.
    for (const auto& child : std::vector(children.begin(), children.end()))
        child->announceStage();
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::centerPivot() {
    const Rect own = bounds(this);
    _pivot = {own.x + own.width / 2, own.y + own.height / 2};
}

double DisplayObject::width() const {
    return boundsUnder(transform()).width;
}

double DisplayObject::height() const {
    return boundsUnder(transform()).height;
}

void DisplayObject::setWidth(double width) {
    scaleTo(0, width);
}

void DisplayObject::setHeight(double height) {
    scaleTo(1, height);
}

void DisplayObject::scaleTo(int axis, double size) {
    // Measured at scale 1, so the new scale does not build on the old: a natural width of 50 set
    // to 100 gives 2. Where the natural size is 0, the scale stays 1.
    _scale[axis] = 1;
    const Rect natural = boundsUnder(transform());
    const double naturalSize = axis == 0 ? natural.width : natural.height;
    if (naturalSize > 0) _scale[axis] = size / naturalSize;
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN also ends up as 0.
    _colorTransform.multiplier.a = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    _colorTransform = transform;
    setAlpha(transform.multiplier.a);
}

Matrix DisplayObject::transform() const {
    const Point turn = _rotation == 0 ? Point{1, 0} : Point{cos(_rotation), sin(_rotation)};
    const Point across = turn * _scale.x;
    const Point down = Point{-turn.y, turn.x} * _scale.y;
    const Point anchor = _pivot + scrollOffset();
    // The translation puts the anchor on the position: with position (100, 50), pivot (10, 0),
    // scale 2 and no scroll or rotation it is (80, 50), which takes (10, 0) to (100, 50).
    return {{across, 0}, {down, 0}, {_position - across * anchor.x - down * anchor.y, 1}};
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformed(globalTransform(), local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return transformed(glm::inverse(globalTransform()), global);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix toSpace{1};
    const DisplayObject* reached = this;
    // Stops at `space` when that is this object or an ancestor, or runs off the root when it is
    // null; neither needs an inverse. For any other object it has reached the root, and goes back
    // down from there.
    for (; reached && reached != space; reached = reached->_parent)
        toSpace = reached->transform() * toSpace;
    if (reached != space) toSpace = glm::inverse(space->globalTransform()) * toSpace;
    return boundsUnder(toSpace);
}

Rect DisplayObject::boundsUnder(const Matrix& toSpace) const {
    return extent(toSpace).value_or(transformed(toSpace, Rect{}));
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return _visible && _touchable && boundsUnder(Matrix{1}).contains(local) ? this : nullptr;
}

std::optional<Rect> DisplayObject::extent(const Matrix&) const {
    return {};
}

void DisplayObject::paint(Painter&, const PaintState&) {}

}  // namespace display
