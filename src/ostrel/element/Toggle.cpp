/*
 * Shows a boolean as a knob at either end of a tinted track. Taps and the setters all end in
 * select, which stores the value and then moves the knob and tints the track. Only a tap goes on
 * to trigger the signal.
 */
#include "ostrel/element/Toggle.h"

#include "platform/tween/Tween.h"

namespace ostrel {

Toggle::Toggle(bool checked, Ref<Group> group)
    : _assetBackground(make<Asset>(
          Asset::getRightAsset(ToggleStyle::ASSET_BACKGROUNDx1, ToggleStyle::ASSET_BACKGROUNDx2),
          ToggleStyle::BACKGROUND_WIDTH_UNIT, ToggleStyle::BACKGROUND_HEIGHT_UNIT)),
      _assetKnob(
          make<Asset>(Asset::getRightAsset(ToggleStyle::ASSET_KNOBx1, ToggleStyle::ASSET_KNOBx2),
                      ToggleStyle::KNOB_WIDTH_UNIT, ToggleStyle::KNOB_HEIGHT_UNIT)) {
    Toggle::setGroup(std::move(group));
    Element::addChild(_assetBackground->displayObject());
    Element::addChild(_assetKnob->displayObject());
    setFixedSize(roundHalfUp(_assetBackground->width()), roundHalfUp(_assetBackground->height()));
    // Without a tween, the knob starts in its place instead of sliding there.
    select(checked);
    _gesture->onGesture.add({this, &Toggle::onTapped});
}

void Toggle::dispose() {
    onChanged.dispose();
    _gesture->dispose();
    // The tween is found through the knob's display object, so it has to stop before the asset is
    // disposed.
    tween::killTweensOf(_assetKnob->displayObject());
    _assetBackground->dispose();
    _assetKnob->dispose();
    setGroup(nullptr);
    Element::dispose();
}

void Toggle::select(bool value, bool tween) {
    _selected = value;
    DisplayObject* knob = _assetKnob->displayObject();
    // Without a picture the value is still stored.
    if (!knob) return;

    // On a track 50 wide, a knob 20 wide stands at 30 when on and at 0 when off.
    const int knobX = value ? roundHalfUp(_assetBackground->width() - knob->width()) : 0;
    // An earlier slide would otherwise keep pulling the knob towards its old end.
    tween::killTweensOf(knob);
    if (tween) {
        tween::to(*knob, ToggleStyle::KNOB_TRANSITION_TIME)
            .set(display::X, knobX)
            .ease(Ease::quadIn);
    } else {
        knob->setX(knobX);
    }
    const int color = value ? _checkedColor : _uncheckedColor;
    if (color != Color::NONE) _assetBackground->tint(color);
}

void Toggle::setCheckedColor(int color) {
    _checkedColor = color;
    // Selecting the same value again applies the new colour if it belongs to the current state.
    select(_selected, true);
}

void Toggle::setUncheckedColor(int color) {
    _uncheckedColor = color;
    select(_selected, true);
}

void Toggle::onTapped() {
    if (_group && !_group->enableMultipleItems()) _group->selectItem(this);
    setSelected(!_selected);
    // Listeners already read the new value, though the knob may still be sliding.
    onChanged.trigger(_gesture);
}

}  // namespace ostrel
