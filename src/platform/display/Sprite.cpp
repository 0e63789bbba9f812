/*
 * Keeps an ordered list of counted references to children, along with the pointer each child holds
 * back to its parent, and changes the two together. Stage changes are announced only once list and
 * pointer agree, since listeners may then move things about. Hit testing walks the children from
 * the top down, while painting goes from the bottom up. Hits, bounds and painting are all limited
 * by the same window, made from the clip and scroll rectangles.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Graphics.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <ranges>
#include <stdexcept>

namespace display {

namespace {

void checkIndex(int index, int last) {
    if (index < 0 || index > last)
        throw std::out_of_range("no such place among a sprite's children");
}

}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // A child may outlive the sprite when something else holds a reference to it, and would be
    // left pointing at a destroyed parent.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::dispose() {
    // Disposing a child may release the last outside reference to this sprite, so it holds itself
    // until the end. The loop runs over a copy because children may leave the list meanwhile.
    const Ref<Sprite> self = this;
    for (const auto& child : std::vector(_children))
        child->dispose();
    DisplayObject::dispose();
}

DisplayObject* Sprite::addChild(Ref<DisplayObject> child) {
    return Sprite::addChildAt(std::move(child), Sprite::numChildren());
}

DisplayObject* Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("a sprite cannot hold a null child");
    checkIndex(index, Sprite::numChildren());
    // Looks at this sprite and all its ancestors. Taking one of them as a child would close a ring
    // of owning references, and walks up the parents would not end.
    for (const Sprite* above = this; above; above = above->_parent) {
        if (above == child) throw std::invalid_argument("a sprite cannot hold itself");
    }

    const Ref<Sprite> self = this;
    // A listener that hears it leave may put it somewhere else again.
    while (child->_parent && child->_parent != this)
        child->removeFromParent();
    if (child->_parent) {
        // A child that is already here just changes its place, and nothing is announced because
        // its stage stays the same.
        setChildIndex(child, index);
    } else {
        // Listeners that heard the child leave may have shortened this list since the index was
        // checked, so it is limited again.
        _children.insert(_children.begin() + std::min(index, Sprite::numChildren()), child);
        child->_parent = this;
        child->announceStage();
    }
    return child;
}

Ref<DisplayObject> Sprite::removeChild(DisplayObject* child, bool dispose) {
    const int index = Sprite::getChildIndex(child);
    // An object that is not a child comes back untouched; it is not disposed even when `dispose`
    // is true.
    return index < 0 ? Ref(child) : Sprite::removeChildAt(index, dispose);
}

Ref<DisplayObject> Sprite::removeChildAt(int index, bool dispose) {
    // This reference keeps the child alive once the list has dropped its own.
    Ref<DisplayObject> child = Sprite::getChildAt(index);
    _children.erase(_children.begin() + index);
    child->_parent = nullptr;
    child->announceStage();
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(int beginIndex, int endIndex, bool dispose) {
    const int count = Sprite::numChildren();
    // Turns the inclusive end into an exclusive one: with 5 children, 1 to 3 becomes 1 to 4 and
    // removes three. LAST is caught by the comparison before 1 is added, so it cannot overflow.
    const int end = endIndex < 0 || endIndex >= count ? count : endIndex + 1;
    const int begin = std::clamp(beginIndex, 0, end);
    const Ref<Sprite> self = this;
    // Each child of the copy is looked up again when its turn comes, so one that a listener has
    // already taken away is passed over.
    for (const auto& child : std::vector(_children.begin() + begin, _children.begin() + end))
        Sprite::removeChild(child, dispose);
}

DisplayObject* Sprite::getChildAt(int index) const {
    // An empty sprite has -1 as its last index, so any index throws.
    checkIndex(index, Sprite::numChildren() - 1);
    return _children[index];
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : found->get();
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(_children, child, &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

int Sprite::numChildren() const {
    return static_cast<int>(_children.size());
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int former = Sprite::getChildIndex(child);
    if (former < 0) return;
    const Ref<DisplayObject> kept = child;
    _children.erase(_children.begin() + former);
    // The index counts in the list without the child. Moving the first of a, b, c to 2 gives b, c,
    // a, and a larger index also means the top.
    _children.insert(_children.begin() + std::clamp(index, 0, Sprite::numChildren()), kept);
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

Graphics& Sprite::graphics() {
    // Made on first use. Until then the pointer is null, which hit testing, bounds and painting
    // each check.
    if (!_graphics) _graphics = std::make_unique<Graphics>();
    return *_graphics;
}

void Sprite::startDrag(bool lockCenter, std::optional<Rect> limits) {
    Stage* const root = stage();
    if (!root || !_parent) return;
    const Point pointer = runtime::stage().pointer();
    // The grip is the sprite's position relative to the pointer, in the parent's space. With the
    // sprite at 50 and the pointer at 60 it is -10, and adding it back at each move keeps the
    // sprite from jumping.
    const Point grip = lockCenter ? Point{0} : _position - _parent->globalToLocal(pointer);
    root->_drag = {this, grip, limits};
    if (lockCenter) root->followPointer(pointer);
}

void Sprite::stopDrag() {
    // Leaves a drag of another sprite alone.
    if (Stage* root = stage(); root && root->_drag.sprite == this) root->_drag = {};
}

Point Sprite::scrollOffset() const {
    return _scrollRect ? Point{_scrollRect->x, _scrollRect->y} : Point{0};
}

std::optional<Rect> Sprite::window() const {
    if (_clipRect && _scrollRect) return _clipRect->intersection(*_scrollRect);
    return _clipRect ? _clipRect : _scrollRect;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!_visible || !_touchable) return nullptr;
    if (const auto limit = window(); limit && !limit->contains(local)) return nullptr;

    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Matrix toParent = (*child)->transform();
        // A child scaled to nothing has no inverse matrix, so the point cannot be brought into its
        // space.
        if (glm::determinant(toParent) == 0) continue;
        DisplayObject* hit = (*child)->hitTest(transformed(glm::inverse(toParent), local));
        if (hit) return _mouseChildren ? hit : this;
    }
    // The sprite's own shapes lie below its children and are asked last. Elsewhere an area without
    // shapes lets the hit fall through.
    return _graphics && _graphics->covers(local) ? this : nullptr;
}

std::optional<Rect> Sprite::extent(const Matrix& toSpace) const {
    std::optional<Rect> all;
    if (_graphics && !_graphics->empty()) all = transformed(toSpace, _graphics->bounds());
    for (const auto& child : _children) {
        if (const auto part = child->extent(toSpace * child->transform())) {
            all = all ? all->united(*part) : *part;
        }
    }
    if (const auto limit = window(); all && limit) {
        all = all->intersection(transformed(toSpace, *limit));
        // No rectangle at all, rather than an empty one, keeps a wholly clipped sprite from
        // stretching its parent's bounds.
        if (all->empty()) all.reset();
    }
    return all;
}

void Sprite::paint(Painter& painter, const PaintState& state) {
    const auto limit = window();
    const PaintState inside = limit ? state.clippedTo(*limit) : state;
    if (inside.clip.empty()) return;
    if (_graphics) _graphics->paint(painter, inside);
    for (const auto& child : _children)
        painter.paint(*child, inside);
}

}  // namespace display
