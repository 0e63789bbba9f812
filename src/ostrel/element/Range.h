#pragma once

#include "ostrel/element/Icon.h"
#include "ostrel/element/Text.h"
#include "ostrel/gesture/TranslateGesture.h"

namespace ostrel {

class Scrollable;

/// A slider as wide as its parent. Only the knob drags; meanwhile the nearest scrollable around it
/// is locked.
class Range : public Element {
public:
    Range();
    void dispose() override;

    /// Rounded to `valueDecimalPlaces`, or with `roundValues` to a whole number.
    double value() const;
    /// Kept within the bounds. Does not trigger `onChange`.
    void setValue(double value);
    // A new bound does not change the value.
    double minValue() const { return _minValue; }
    void setMinValue(double value);
    double maxValue() const { return _maxValue; }
    void setMaxValue(double value);
    bool roundValues() const { return _roundValues; }
    void setRoundValues(bool round);
    int valueDecimalPlaces() const { return _valueDecimalPlaces; }
    void setValueDecimalPlaces(int places);
    /// The number of equal steps of the track that a drag snaps to; 0 for none.
    int ticks() const { return _ticks; }
    void setTicks(int ticks) { _ticks = ticks; }

    Icon* iconLeft() const { return _iconLeft; }
    void setIconLeft(Ref<Icon> icon) { replaceIcon(_iconLeft, std::move(icon)); }
    Icon* iconRight() const { return _iconRight; }
    void setIconRight(Ref<Icon> icon) { replaceIcon(_iconRight, std::move(icon)); }
    bool hasValueField() const { return _valueField != nullptr; }
    void setHasValueField(bool hasValueField);
    Text* valueField() const { return _valueField; }

    Asset* assetBackground() const { return _assetBackground; }
    Asset* assetFill() const { return _assetFill; }
    Asset* assetKnob() const { return _assetKnob; }
    TranslateGesture* translateKnobGesture() const { return _translateKnobGesture; }

    /// Whenever the user has moved the knob.
    Signal<Range*> onChange;

protected:
    void draw(unsigned flags) override;

private:
    void replaceIcon(Ref<Icon>& side, Ref<Icon> icon);
    void redraw();
    void showValue();
    void updateValueField();
    void placeKnob(double x);
    /// How far the knob can travel.
    double usableLength() const;

    void onDragStart();
    void onDrag();
    void onDragStop();
    void unlockScrollable();

    Ref<Asset> _assetBackground;
    Ref<Asset> _assetFill;
    Ref<Asset> _assetKnob;
    Ref<Sprite> _slider = make<Sprite>();  // track, fill and knob
    Ref<Sprite> _knob = make<Sprite>();
    Ref<TranslateGesture> _translateKnobGesture = make<TranslateGesture>(_knob);
    Ref<Icon> _iconLeft;
    Ref<Icon> _iconRight;
    Ref<Text> _valueField;
    Weak<Scrollable> _lockedScrollable;
    double _trackWidth = 0;
    double _minValue = 0;
    double _maxValue = 100;
    double _value = 0;
    int _valueDecimalPlaces = 1;
    int _ticks = 0;
    bool _roundValues = false;
    bool _dragging = false;
};

}  // namespace ostrel
