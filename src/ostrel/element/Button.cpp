/*
 * Puts a label over a tinted picture and turns taps into selection changes and the onTap signal.
 * The picture is shared between the asset and the background, so a new tint shows without setting
 * the image again.
 */
#include "ostrel/element/Button.h"

#include "ostrel/style/ButtonStyle.h"

namespace ostrel {

Button::Button()
    : _assetBackground(make<Asset>(
          Asset::getRightAsset(ButtonStyle::ASSET_BACKGROUNDx1, ButtonStyle::ASSET_BACKGROUNDx2))) {
    background()->setImage(_assetBackground->tint(ButtonStyle::BACKGROUND_COLOR));
    background()->image()->setAlpha(ButtonStyle::BACKGROUND_ALPHA);
    setHasBackground(true);

    _label->setAlignH(HAlign::CENTER);
    _label->setAlignV(VAlign::CENTER);
    _label->setMaster(this);
    Element::addChild(_label);

    setWidthSizeMode(SizeMode::ABSOLUTE);
    setHeightSizeMode(SizeMode::ABSOLUTE);
    setWidthUnits(ButtonStyle::WIDTH_UNITS);
    setHeightUnits(ButtonStyle::HEIGHT_UNITS);
    setMouseChildren(false);
    _gesture->onGesture.add({this, &Button::onTapped});
}

void Button::dispose() {
    _assetBackground->dispose();
    _gesture->dispose();
    onTap.dispose();
    setGroup(nullptr);
    Element::dispose();
}

void Button::setSelected(bool selected) {
    _selected = selected;
    // The flag is already set when the group hears of it. Groups that allow several items aren't
    // told.
    if (selected && _group && !_group->enableMultipleItems()) _group->selectItem(this);
    _assetBackground->tint(selected ? ButtonStyle::SELECTED_BACKGROUND_COLOR
                                    : ButtonStyle::BACKGROUND_COLOR);
}

void Button::onTapped() {
    // A toggle flips even in a group for one item; any other button there stays selected when
    // tapped twice.
    if (_isToggle || (_group && _group->enableMultipleItems())) {
        setSelected(!_selected);
    } else if (_group) {
        setSelected(true);
    }
    // Triggered last, so listeners read the new selection.
    onTap.trigger(_gesture);
}

}  // namespace ostrel
