/*
 * Lets the user pick a number by dragging a knob along a track. Data runs two ways: the setters of
 * the value and its bounds call showValue, which turns the value into a knob position, while
 * onDrag places the knob under the finger and reads _value back from it. Both rely on _trackWidth,
 * which redraw works out from the room that the icons and the value field leave. During a drag the
 * nearest Scrollable above is locked, so it does not scroll along with the knob.
 */
#include "ostrel/element/Range.h"

#include "ostrel/element/Scrollable.h"
#include "ostrel/style/RangeStyle.h"
#include "ostrel/util/Pixels.h"
#include "platform/display/Graphics.h"

#include <fmt/format.h>

namespace ostrel {

namespace {

constexpr double LEAST_HEIGHT = 44;
constexpr double GAP = 8;  // between the track, the icons and the value field

Ref<Asset> makeBar(std::uint32_t color) {
    auto bar = make<Asset>(
        Asset::getRightAsset(RangeStyle::ASSET_BACKGROUNDx1, RangeStyle::ASSET_BACKGROUNDx2),
        Asset::NOT_GIVEN, RangeStyle::BACKGROUND_HEIGHT_UNITS);
    bar->tint(color);
    return bar;
}

}  // namespace

Range::Range()
    : _assetBackground(makeBar(RangeStyle::COLOR_BACKGROUND)),
      _assetFill(makeBar(RangeStyle::COLOR_FILL)),
      _assetKnob(
          make<Asset>(Asset::getRightAsset(RangeStyle::ASSET_KNOBx1, RangeStyle::ASSET_KNOBx2),
                      RangeStyle::KNOB_WIDTH_UNITS, RangeStyle::KNOB_HEIGHT_UNITS)) {
    _knob->addChild(_assetKnob->displayObject());
    _slider->addChild(_assetBackground->displayObject());
    _slider->addChild(_assetFill->displayObject());
    _slider->addChild(_knob);
    Element::addChild(_slider);

    setHeightSizeMode(SizeMode::ABSOLUTE);
    Element::setHeight(std::max(LEAST_HEIGHT, _slider->height()));
    // Follows setHeight, as the parts are centred in the final height.
    for (const auto& part : _slider->children())
        part->setY(halved(Element::height() - part->height()));

    _translateKnobGesture->onStart.add({this, &Range::onDragStart});
    _translateKnobGesture->onGesture.add({this, &Range::onDrag});
    _translateKnobGesture->onStop.add({this, &Range::onDragStop});
}

void Range::dispose() {
    _dragging = false;
    // A range disposed in the middle of a drag would otherwise leave the scrollable locked.
    unlockScrollable();
    _translateKnobGesture->dispose();
    onChange.dispose();
    Element::dispose();
    for (Asset* asset : {assetBackground(), assetFill(), assetKnob()})
        asset->dispose();
    for (Icon* icon : {iconLeft(), iconRight()}) {
        if (icon) icon->dispose();
    }
}

// Not by `roundHalfUp`: a value times its power of ten need not fit an int.
double Range::value() const {
    const double factor = _roundValues ? 1 : std::pow(10, _valueDecimalPlaces);
    // With one decimal, 12.34 becomes floor(123.4 + 0.5) / 10 = 12.3. Halves go up, so -2.5 as a
    // whole number is -2.
    return std::floor(_value * factor + 0.5) / factor;
}

void Range::setValue(double value) {
    // std::clamp would require the lower bound not to exceed the upper. Bounds are set one at a
    // time and may cross, and then the minimum wins here.
    _value = std::max(std::min(value, _maxValue), _minValue);
    showValue();
}

void Range::setMinValue(double value) {
    _minValue = value;
    showValue();
}

void Range::setMaxValue(double value) {
    _maxValue = value;
    showValue();
}

void Range::setRoundValues(bool round) {
    _roundValues = round;
    updateValueField();
}

void Range::setValueDecimalPlaces(int places) {
    _valueDecimalPlaces = places;
    updateValueField();
}

void Range::replaceIcon(Ref<Icon>& side, Ref<Icon> icon) {
    removeChild(side);
    side = std::move(icon);
    if (side) addChild(side)->setTouchable(false);
    redraw();
}

void Range::setHasValueField(bool hasValueField) {
    if (!hasValueField) {
        // The member is emptied before the removal, so a redraw from then on leaves no room for
        // the field.
        removeChild(std::exchange(_valueField, nullptr), true);
    } else if (!_valueField) {
        _valueField = make<Text>();
        _valueField->setAutoSizeMode(TextAutoSizeMode::NONE);
        _valueField->setTextAlign(display::TextAlign::Center);
        _valueField->setAlignH(HAlign::RIGHT);
        _valueField->setAlignV(VAlign::CENTER);
        _valueField->setWidthUnits(1);
        _valueField->setHasBackground(true);
        addChild(_valueField);
    }
    redraw();
}

void Range::draw(unsigned flags) {
    // This settles the width first, which redraw then divides among the parts.
    Element::draw(flags);
    redraw();
}

void Range::redraw() {
    if (isDisposed()) return;
    double left = 0;
    // With width 300, a field of 50 and icons of 20, right falls to 242, the right icon sits at
    // 222 and right ends at 214. left ends at 28, so the track is 186 wide.
    double right = width();
    if (_valueField) right -= _valueField->width() + GAP;
    if (_iconLeft) {
        _iconLeft->setPosition(0, halved(height() - _iconLeft->height()));
        left += _iconLeft->width() + GAP;
    }
    if (_iconRight) {
        _iconRight->setPosition(right - _iconRight->width(),
                                halved(height() - _iconRight->height()));
        right -= _iconRight->width() + GAP;
    }

    _slider->setX(left);
    _slider->graphics().clear();
    _slider->graphics().beginFill(0x000000, 0);
    _slider->graphics().drawRect(0, 0, width(), height());
    _trackWidth = std::max(right - left, 0.0);
    _assetBackground->displayObject()->setWidth(_trackWidth);
    showValue();
}

// A value that new bounds have left outside them puts the knob at the end of its track, not
// beyond it.
void Range::showValue() {
    updateValueField();
    const double span = _maxValue - _minValue;
    // A track of 186 and a knob of 26 leave 160 to travel, so 25 in 0 to 100 puts the knob at 40.
    // Equal bounds would divide by 0, so they give 0.
    const double at = span == 0 ? 0 : roundHalfUp((_value - _minValue) * usableLength() / span);
    placeKnob(std::clamp(at, 0.0, usableLength()));
}

void Range::updateValueField() {
    if (_valueField) _valueField->setText(fmt::format("{}", value()));
}

void Range::placeKnob(double x) {
    _knob->setX(x);
    if (DisplayObject* fill = _assetFill->displayObject()) fill->setWidth(std::max(x, 0.0));
}

double Range::usableLength() const {
    return std::max(_trackWidth - _assetKnob->width(), 0.0);
}

void Range::onDragStart() {
    _dragging = true;
    setCacheAsBitmap(false);
    // Frees a scrollable still held from an earlier drag; the search below also stops at once
    // unless _lockedScrollable is empty.
    unlockScrollable();
    for (Sprite* above = displayParent(); above && !_lockedScrollable;
         above = above->displayParent())
        _lockedScrollable = dynamic_cast<Scrollable*>(above);
    if (_lockedScrollable) _lockedScrollable->lock();
    onDrag();
}

void Range::onDrag() {
    // The gesture also reports the wheel.
    if (!_dragging || usableLength() == 0) return;
    const Point finger{_translateKnobGesture->endTouchX(), _translateKnobGesture->endTouchY()};
    double x = _slider->globalToLocal(finger).x;
    if (_ticks > 0) {
        const double step = _trackWidth / _ticks;
        // Track 200, 4 ticks, knob 20 wide: a finger at 110 snaps to 2 * 50 = 100, the knob goes
        // to 90 of 180, and in 0 to 100 the value is 50.
        x = toInt(x / step) * step;
    }
    placeKnob(std::clamp<double>(roundHalfUp(x - halved(_assetKnob->width())), 0, usableLength()));
    // Read back from the placed knob, so the value moves in pixel steps: with 180 to travel over a
    // span of 90, one pixel is 0.5.
    _value = _knob->x() * (_maxValue - _minValue) / usableLength() + _minValue;
    updateValueField();
    onChange.trigger(this);
}

void Range::onDragStop() {
    unlockScrollable();
    // Must come before _dragging is cleared, or onDrag would return at once and the release
    // position would be lost.
    onDrag();
    _dragging = false;
}

void Range::unlockScrollable() {
    // The member is emptied first, so the calls from start, stop and dispose release one lock just
    // once.
    if (Scrollable* scrollable = std::exchange(_lockedScrollable, nullptr)) scrollable->unlock();
}

}  // namespace ostrel
