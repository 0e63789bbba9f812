/*
 * Builds a fixed-size, untouchable element from a tinted picture with a centred label over it.
 */
#include "ostrel/element/Badge.h"

#include "ostrel/style/BadgeStyle.h"

namespace ostrel {

Badge::Badge()
    : _assetBackground(make<Asset>(
          Asset::getRightAsset(BadgeStyle::ASSET_BACKGROUNDx1, BadgeStyle::ASSET_BACKGROUNDx2),
          BadgeStyle::BACKGROUND_WIDTH_UNITS, BadgeStyle::BACKGROUND_HEIGHT_UNITS)) {
    _label->setFontSizeUnits(BadgeStyle::LABEL_FONT_SIZE_UNIT);
    _label->setFontColor(BadgeStyle::LABEL_COLOR);
    _label->setFontType(BadgeStyle::LABEL_FONT_TYPE);
    _label->setAlignH(HAlign::CENTER);
    _label->setAlignV(VAlign::CENTER);

    // tint() returns the picture itself, so it's coloured and added in one step, before the label
    // that must lie on top.
    Element::addChild(_assetBackground->tint(BadgeStyle::BACKGROUND_COLOR));
    Element::addChild(_label);
    setTouchable(false);
    // Taken from the picture after Asset has converted the units to pixels.
    setFixedSize(roundHalfUp(_assetBackground->width()), roundHalfUp(_assetBackground->height()));
}

void Badge::dispose() {
    _assetBackground->dispose();
    Element::dispose();
}

}  // namespace ostrel
