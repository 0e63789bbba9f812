/*
 * Keeps an element's size and place in step with its parent, and its children in step with itself.
 * The shared setters store a value and call `invalidate`, which waits for the next frame tick;
 * `onValidate` then goes through `validate` to `draw`, which runs the steps whose bits are set.
 * The order matters: size first, since alignment, background, blocker and children all read it.
 * Children are held twice, in the content container for display and in `_elements` for validation
 * and layout, and the adding and removing methods here update both.
 */
#include "ostrelui3d/element/Element.h"

#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/base/Numbers.h"

namespace ostrelui3d {

using display::DisplayObject;

namespace {

constexpr double DISABLED_ALPHA = 0.22;
constexpr double BACKGROUND_OVERSIZE = 1.1;

/// What places an element along one axis. VAlign has the same meanings in the same order as HAlign.
struct Axis {
    HAlign align;
    double room;
    int size;
    int marginBefore;
    int marginAfter;
    double factor;
};

/// Not a number where it stays as it is: unaligned, or bound to a parent that it never measured.
double alignedPosition(const Axis& axis) {
    switch (axis.align) {
    case HAlign::CENTER:
        // The shift rounds down, also below zero: 100 of room and a size of 103 give -3, which
        // becomes -2 and not -1. The margins push against each other, so 300 of room, a size of
        // 100 and margins of 10 and 4 give 106.
        return (toInt(axis.room - axis.size) >> 1) + axis.marginBefore - axis.marginAfter;
    case HAlign::LEFT: return axis.marginBefore;
    case HAlign::RIGHT: return axis.room - axis.size - axis.marginAfter;
    // Neither size nor margins count here: a factor of 0.5 in 300 of room puts the origin at 150,
    // not the middle of the element.
    case HAlign::FACTOR: return axis.room * axis.factor;
    case HAlign::NONE: break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

Element::Element() : _contentContainer(make<Container>()) {
    // It must be the sprite's own method, because `addChild` of this class would put the container
    // into itself.
    Sprite::addChild(_contentContainer);
    onAddedToStage.once({this, &Element::onFirstAddedToStage});
}

void Element::dispose() {
    // The flag is set before anything is torn down, so a call that comes back in meanwhile, such
    // as `removeChild` or `invalidate`, finds the element disposed and leaves it alone.
    if (std::exchange(_disposed, true)) return;
    const Ref<Element> self = this;
    Sprite::dispose();
    if (_layout) _layout->dispose();
    onValidated.dispose();
    _elements.clear();
}

void Element::activate(const std::any&) {}
void Element::deactivate(const std::any&) {}

DisplayObject* Element::addChild(Ref<DisplayObject> child) {
    return insertChild(std::move(child), _contentContainer->numChildren(), LAST);
}

DisplayObject* Element::addChildAt(Ref<DisplayObject> child, int index) {
    if (!_disposed && (index < 0 || index > _contentContainer->numChildren())) {
        throw std::out_of_range("no such place among an element's children");
    }
    return insertChild(std::move(child), index, index);
}

DisplayObject* Element::insertChild(Ref<DisplayObject> child, int displayIndex, int listIndex) {
    if (!child) throw std::invalid_argument("an element cannot hold a null child");
    const Ref<Element> self = this;
    if (!_disposed) {
        // Taking it out first means that a child added again moves instead of being listed twice.
        // The list may then be shorter than the index: with three children, moving one to place 3
        // leaves two in the list, and the clamp appends it. The same clamp serves `LAST`.
        std::erase(_elements, child);
        _elements.insert(_elements.begin() + std::min<std::size_t>(listIndex, _elements.size()),
                         child);
        _contentContainer->addChildAt(child, displayIndex);
        invalidate();
    }
    return child;
}

Ref<DisplayObject> Element::removeChild(DisplayObject* child, bool dispose) {
    const Ref<Element> self = this;
    // Held before the lists let go of it, so that the caller gets a live object even if they had
    // the last references.
    Ref<DisplayObject> removed = child;
    if (_disposed) return removed;
    std::erase(_elements, removed);
    _contentContainer->removeChild(child, dispose);
    invalidate();
    return removed;
}

Ref<DisplayObject> Element::removeChildAt(int index, bool dispose) {
    if (_disposed) return nullptr;
    // The index counts display children, and `_elements` may differ from those, so the child is
    // looked up first and then removed by identity.
    return Element::removeChild(_contentContainer->getChildAt(index), dispose);
}

void Element::removeChildren(int beginIndex, int endIndex, bool dispose) {
    if (_disposed) return;
    const Ref<Element> self = this;
    _elements.clear();
    _contentContainer->removeChildren(beginIndex, endIndex, dispose);
    invalidate();
}

void Element::removeAndDisposeChildren() {
    Element::removeChildren(0, LAST, true);
}

DisplayObject* Element::getChildAt(int index) const {
    return _contentContainer->getChildAt(index);
}

DisplayObject* Element::getChildByName(std::string_view name) const {
    return _contentContainer->getChildByName(name);
}

int Element::getChildIndex(const DisplayObject* child) const {
    return _contentContainer->getChildIndex(child);
}

int Element::numChildren() const {
    return _contentContainer->numChildren();
}

display::Sprite* Element::parent() const {
    Sprite* const holder = displayParent();
    // Only a content container is skipped. For something put beside it with `Sprite::addChild`,
    // the holder is already the element.
    return dynamic_cast<Container*>(holder) ? holder->displayParent() : holder;
}

Element* Element::invalidate(unsigned flags) {
    _invalidationFlags = flags;
    if (!_disposed) onEnterFrame.add({this, &Element::onValidate});
    return this;
}

Element* Element::validate(unsigned flags) {
    // The frame listener stays, since only `draw` takes it off; a waiting validation therefore
    // runs on the first tick after the prevention is lifted.
    if (_validationPrevented) return this;
    const Ref<Element> self = this;
    draw(flags);
    return this;
}

void Element::onValidate() {
    validate(_invalidationFlags);
}

void Element::stopWaiting() {
    onEnterFrame.remove({this, &Element::onValidate});
}

void Element::onFirstAddedToStage() {
    initialize();
    // Goes straight to `draw`, so preventing validation does not hold back this first one.
    draw(InvalidationFlag::ALL);
}

void Element::draw(unsigned flags) {
    if (_disposed) return;
    // Without room in the parent nothing is drawn and `onValidated` stays silent. The waiting ends
    // too, so it takes another `invalidate` or `validate` to try again.
    if (flags & InvalidationFlag::SIZE && !fitToParent()) return stopWaiting();
    if (flags & InvalidationFlag::ALIGN) alignInParent();
    if (flags & InvalidationFlag::BACKGROUND && _background && _background->updateAllowed) {
        _background->setWidth(_width * BACKGROUND_OVERSIZE);
        _background->setHeight(_height * BACKGROUND_OVERSIZE);
    }
    if (flags & InvalidationFlag::BLOCKER && _blocker) {
        _blocker->setWidth(_width);
        _blocker->setHeight(_height);
    }
    if (flags & InvalidationFlag::CHILDS) validateChildren();
    if (flags & InvalidationFlag::LAYOUT && _layout) _layout->draw(_elements, *this);
    // Before the signal, so that a listener which invalidates the element still gets its tick. An
    // `invalidate` of this element made during the steps above is dropped here.
    stopWaiting();
    onValidated.trigger(this);
}

bool Element::fitToParent() {
    // On the stage itself or without a parent, the last measured size stays in use.
    if (const Sprite* holder = parent(); holder && holder != stage()) {
        // A clipped parent offers only its clip, not the extent of all that it holds.
        const auto& clip = holder->clipRect();
        _parentWidth = clip ? clip->width : holder->width();
        _parentHeight = clip ? clip->height : holder->height();
    }
    if (_parentWidth == 0 || _parentHeight == 0) return false;

    constexpr auto relative = SizeMode::RELATIVE_TO_PARENT;
    // A share of 0.25 in a parent 400 wide gives 100. This overwrites what `setWidth` or
    // `setWidthUnits` stored, so those last only in another size mode.
    if (_widthSizeMode == relative) _width = toInt(_parentWidth * _widthRelative);
    if (_heightSizeMode == relative) _height = toInt(_parentHeight * _heightRelative);
    _widthUnits = Ostrel2DUI::getUnitsFromPixelSize(_width);
    _heightUnits = Ostrel2DUI::getUnitsFromPixelSize(_height);
    return true;
}

void Element::alignInParent() {
    const double x =
        alignedPosition({_alignH, _parentWidth, _width, _marginLeft, _marginRight, _xPosFactor});
    const double y = alignedPosition({static_cast<HAlign>(_alignV), _parentHeight, _height,
                                      _marginTop, _marginBottom, _yPosFactor});
    // A position places the pivot, so the pivot is added to keep the edge where it was aligned:
    // 110 with a pivot of 50 sets x to 160.
    if (!std::isnan(x)) setX(x + pivotX());
    if (!std::isnan(y)) setY(y + pivotY());
}

void Element::validateChildren() {
    // A copy, because those who hear of a child's validation may change the list.
    for (const auto& child : std::vector(_elements)) {
        // Each child element runs all its steps, whichever flags its parent was given; plain
        // display objects are passed over.
        if (auto* element = dynamic_cast<Element*>(child.get())) element->validate();
    }
}

void Element::setWidth(double width) {
    change(_width, toInt(width));
}

void Element::setHeight(double height) {
    change(_height, toInt(height));
}

void Element::setWidthUnits(double units) {
    _widthUnits = units;
    change(_width, Ostrel2DUI::getPixelSizeFromUnits(units));
}

void Element::setHeightUnits(double units) {
    _heightUnits = units;
    change(_height, Ostrel2DUI::getPixelSizeFromUnits(units));
}

void Element::setEnabled(bool enabled) {
    _enabled = enabled;
    // Enabling writes a full alpha, whatever was set before.
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
    updateTouchable();
}

// Both a veil and being disabled keep hands off; it is touchable only when neither holds.
void Element::updateTouchable() {
    setTouchable(_enabled && !_blocker);
}

void Element::setHasBackground(bool hasBackground) {
    const Ref<Element> self = this;
    if (hasBackground && !_background) {
        _background = make<Background>();
        // Beneath the content container rather than in it, so the background is not among
        // `elements()` and does not scale with the content.
        Sprite::addChildAt(_background, 0);
    } else if (!hasBackground && _background) {
        std::exchange(_background, nullptr)->dispose();
    }
    draw(InvalidationFlag::BACKGROUND);
}

void Element::showBlocker(std::string_view) {
    if (_blocker) return;
    const Ref<Element> self = this;
    _blocker = make<Blocker>();
    addChild(_blocker);
    updateTouchable();
    draw(InvalidationFlag::BLOCKER);
}

void Element::hideBlocker() {
    if (!_blocker) return;
    // The field must be empty before `updateTouchable` reads it, or the element would stay
    // untouchable.
    std::exchange(_blocker, nullptr)->removeFromParent();
    updateTouchable();
}

}  // namespace ostrelui3d
