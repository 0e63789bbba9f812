/*
 * Gives a widget its children, its size, its cycle of drawing and its slides. Setters such as
 * setWidth store a value and call invalidate, which hooks onValidate to the stage's next frame;
 * from there validate runs draw and then raises onValidated. Added children go into the content
 * container and are also listed in _elements, while background and blocker are attached beside
 * that container through Sprite's own methods. Once the element is disposed, invalidate, validate
 * and showBlocker do nothing.
 */
#include "ostrel/element/Element.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/element/Badge.h"
#include "ostrel/element/Blocker.h"
#include "platform/runtime/Stage.h"
#include "platform/tween/Tween.h"

namespace ostrel {

using display::DisplayObject;

Element::Element() : _contentContainer(make<Container>(this)), _background(make<Background>(this)) {
    setScrollRect(_clip);
    Sprite::addChild(_contentContainer);
    onAddedToStage.add({this, &Element::onArrival});
    onRemovedFromStage.add({this, &Element::onDeparture});
}

void Element::dispose() {
    // The flag goes up first. It ends a repeated call, and it makes the invalidate calls that the
    // teardown sets off, such as the one in setBadge, return at once.
    if (std::exchange(_disposed, true)) return;
    const Ref<Element> self = this;
    _contentContainer->dispose();
    _elements.clear();
    if (const auto blocker = std::exchange(_blocker, nullptr)) blocker->dispose();
    if (const auto layout = std::exchange(_layout, nullptr)) layout->dispose();
    _background->dispose();
    _master.reset();
    setBadge(nullptr);
    if (_slide) _slide->kill();
    Sprite::removeChildren();
    // Unhooks the frame listener, so that the stage does not call a disposed element.
    stopWaiting();
    onValidated.dispose();
    onActivated.dispose();
    onDeactivated.dispose();
    Sprite::dispose();
}

void Element::activate(const std::any& data) {
    onActivated.trigger(this, data);
}

void Element::deactivate(const std::any& data) {
    onDeactivated.trigger(this, data);
}

void Element::onArrival() {
    // On a later arrival the element has been set up already, and just the badge, which
    // onDeparture may have taken off, has to be placed again.
    if (std::exchange(_initialized, true)) return placeBadge();
    onFirstAddedToStage();
}

void Element::onFirstAddedToStage() {
    initialize();
    // initialize is open to subclasses and may have disposed the element.
    if (!_disposed) draw(InvalidationFlag::ALL);
}

void Element::onDeparture() {
    // The badge lies in the parent, so it would stay behind when the element leaves alone. If the
    // whole parent leaves the stage, both still share it and the badge can remain.
    if (_badge && _badge->displayParent() != displayParent()) _badge->removeFromParent();
}

// Children

DisplayObject* Element::addChild(Ref<DisplayObject> child) {
    _contentContainer->addChild(child);
    enlist(child, LAST);
    return child;
}

DisplayObject* Element::addChildAt(Ref<DisplayObject> child, int index) {
    _contentContainer->addChildAt(child, index);
    enlist(child, index);
    return child;
}

void Element::enlist(const Ref<DisplayObject>& child, int index) {
    // A child that is added again moves to its new place instead of being listed twice.
    std::erase(_elements, child);
    // The container may hold children that are not listed here, so its index can lie past the end:
    // index 5 with 3 listed inserts at 3. elements() also drops departed children before the
    // iterator below is taken.
    const auto place = std::min<std::ptrdiff_t>(index, std::ssize(elements()));
    _elements.insert(_elements.begin() + place, child);
    invalidate();
}

Ref<DisplayObject> Element::removeChild(DisplayObject* child, bool dispose) {
    invalidate();
    return _contentContainer->removeChild(child, dispose);
}

Ref<DisplayObject> Element::removeChildAt(int index, bool dispose) {
    // Named with its class, so that a subclass's override of removeChild is not called from here.
    return Element::removeChild(getChildAt(index), dispose);
}

void Element::removeChildren(int beginIndex, int endIndex, bool dispose) {
    invalidate();
    _contentContainer->removeChildren(beginIndex, endIndex, dispose);
}

void Element::removeAndDisposeChildren() {
    invalidate();
    _contentContainer->removeAndDisposeChildren();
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

// A child can leave without our knowing, so this is the one place where the list shrinks.
const std::vector<Ref<DisplayObject>>& Element::elements() {
    std::erase_if(_elements, [this](const auto& child) {
        return child->displayParent() != contentContainer();
    });
    return _elements;
}

display::Sprite* Element::root() {
    return OstrelUI::root();
}

// Validation

Element* Element::invalidate(unsigned flags) {
    if (_disposed) return this;
    _invalidationFlags = flags;
    // The flag keeps the listener to one, however many setters run before the next frame.
    if (!std::exchange(_invalidated, true))
        runtime::stage().onEnterFrame.add({this, &Element::onValidate});
    return this;
}

Element* Element::validate(unsigned flags) {
    // Returning here leaves the frame listener hooked, so onValidate tries again on the following
    // frames and a waiting draw is not lost while validation is prevented.
    if (_validationPrevented || _disposed) return this;
    // A listener of onValidated may let go of the last other reference.
    const Ref<Element> self = this;
    draw(flags);
    onValidated.trigger(this);
    return this;
}

Element* Element::preventValidation(bool prevent) {
    _validationPrevented = prevent;
    return this;
}

void Element::stopWaiting() {
    if (std::exchange(_invalidated, false))
        runtime::stage().onEnterFrame.remove({this, &Element::onValidate});
}

// Properties

void Element::setWidth(double width) {
    // Pixels and units are kept in step: the whole-pixel width is stored first, and the units are
    // worked out from that and not from the argument.
    _clip.width = _width = toInt(width);
    _widthUnits = OstrelUI::getUnitsFromPixelSize(_width);
    setScrollRect(_clip);
    invalidate();
}

void Element::setHeight(double height) {
    _clip.height = _height = toInt(height);
    _heightUnits = OstrelUI::getUnitsFromPixelSize(_height);
    setScrollRect(_clip);
    invalidate();
}

void Element::setWidthUnits(double units) {
    _clip.width = _width = OstrelUI::getPixelSizeFromUnits(units);
    change(_widthUnits, units);
}

void Element::setHeightUnits(double units) {
    _clip.height = _height = OstrelUI::getPixelSizeFromUnits(units);
    change(_heightUnits, units);
}

void Element::setFixedSize(double width, double height) {
    // The modes are written directly, as the two setters below invalidate anyway.
    _widthSizeMode = _heightSizeMode = SizeMode::ABSOLUTE;
    Element::setWidth(width);
    Element::setHeight(height);
}

std::optional<Rect> Element::extent(const display::Matrix& toSpace) const {
    // With an empty clip the element has no bounds at all, rather than a rectangle of no size.
    if (_clip.empty()) return {};
    return display::transformed(toSpace, Rect(0, 0, _width, _height));
}

void Element::setEnabled(bool enabled) {
    _enabled = enabled;
    setAlpha(enabled ? 1 : 0.2);
    updateTouchable();
}

// Both a veil and being disabled keep hands off; it is touchable only when neither holds.
void Element::updateTouchable() {
    setTouchable(_enabled && !(_blocker && _blocker->displayParent() == this));
}

void Element::setHasBackground(bool hasBackground) {
    if (hasBackground) {
        // Index 0 among the sprite's own layers puts it behind the content container.
        Sprite::addChildAt(_background, 0);
    } else {
        _background->removeFromParent();
    }
    invalidate();
}

void Element::setBadge(Ref<Badge> badge) {
    if (_badge && _badge != badge) _badge->removeFromParent();
    change(_badge, badge);
}

void Element::setCacheAsBitmap(bool cache) {
    // The matrix doubles as the switch: the identity turns caching on, and none turns it off.
    setCacheAsBitmapMatrix(cache ? std::optional(display::Matrix{1}) : std::nullopt);
}

void Element::setCacheAsBitmapMatrix(const std::optional<display::Matrix>& matrix) {
    _cacheMatrix = matrix;
    _contentContainer->setCacheAsBitmap(matrix.has_value());
}

Element* Element::showBlocker(bool showIndicator) {
    if (_disposed) return this;
    if (!_blocker) _blocker = make<Blocker>(this);
    _blocker->showIndicator(showIndicator);
    Sprite::addChild(_blocker);
    // Comes after the blocker is attached, because updateTouchable looks at the blocker's parent.
    // hideBlocker keeps the same order.
    updateTouchable();
    return invalidate();
}

Element* Element::hideBlocker() {
    Sprite::removeChild(_blocker);
    updateTouchable();
    return this;
}

// Slides

Element* Element::slideUp(Element* master, double duration, Callback onComplete) {
    if (std::exchange(_collapsed, true)) return this;
    // During a running slide _height is a step on the way. If a slide down to 300 is reversed at
    // 120, the stored 300 must be kept, or the element would later open to 120.
    if (!_slide || !_slide->isActive()) _expandedHeight = _height;
    slideTo(0, master, duration, {this, [this, onComplete] {
                                      setVisible(false);
                                      onComplete();
                                  }});
    return this;
}

Element* Element::slideDown(Element* master, double duration, Callback onComplete) {
    if (!std::exchange(_collapsed, false)) return this;
    setVisible(true);
    // The steps of the slide write _height and the scroll rectangle but not the height of _clip,
    // so that is given its full value here.
    _clip.height = _expandedHeight;
    slideTo(_expandedHeight, master, duration, {this, [this, onComplete] {
                                                    // A size pass on the way has cut it short.
                                                    _clip.height = _expandedHeight;
                                                    redrawBackground();
                                                    onComplete();
                                                }});
    return this;
}

Element* Element::slideToggle(Element* master, double duration, Callback onComplete) {
    return _collapsed ? slideDown(master, duration, std::move(onComplete))
                      : slideUp(master, duration, std::move(onComplete));
}

void Element::slideTo(double height, Weak<Element> master, double duration,
                      const Callback& onComplete) {
    if (_slide) _slide->kill();
    if (duration <= 0) {
        // Without a duration all happens before the call returns: the height is set, the master is
        // laid out once, and its children are validated too if the element opens. Then onComplete
        // is called.
        setSlideHeight(height);
        const unsigned children = _collapsed ? 0 : InvalidationFlag::CHILDS;
        if (master) master->validate(InvalidationFlag::LAYOUT | children);
        return onComplete();
    }
    _slide = tween::to(*this, duration)
                 .set(tween::property<&Element::slideHeight, &Element::setSlideHeight>, height)
                 .ease(Ease::sineIn)
                 .onUpdate([master] {
                     // The master is held weakly, so it may go away during the slide.
                     if (master) master->validate(InvalidationFlag::LAYOUT);
                 })
                 .then(onComplete);
}

void Element::setSlideHeight(double height) {
    // Writes the field directly and does not invalidate, as setHeight would. The units and the
    // stored clip stay as they are, so a step costs no draw of this element.
    _height = toInt(height);
    setScrollRect(Rect(0, 0, _clip.width, _height));
}

}  // namespace ostrel
