/*
 * Sizes a picture once, at construction, and recolours it through its colour transform. After
 * dispose() the reference is null, so a tint does nothing and the measures read 0.
 */
#include "ostrel/element/Asset.h"

#include "ostrel/OstrelUI.h"

namespace ostrel {

Asset::Asset(Ref<display::DisplayObject> displayObject, double widthUnits, double heightUnits,
             FitMode fitMode)
    : _displayObject(std::move(displayObject)), _widthUnits(widthUnits), _heightUnits(heightUnits) {
    const Point former{width(), height()};
    if (widthUnits != NOT_GIVEN && (fitMode == FIT_MODE_NONE || fitMode == FIT_MODE_WIDTH))
        _displayObject->setWidth(OstrelUI::getPixelSizeFromUnits(widthUnits));
    if (heightUnits != NOT_GIVEN && (fitMode == FIT_MODE_NONE || fitMode == FIT_MODE_HEIGHT))
        _displayObject->setHeight(OstrelUI::getPixelSizeFromUnits(heightUnits));

    // A side of 0 has no proportion to keep and would be a divisor below.
    if (former.x == 0 || former.y == 0) return;
    // The other side follows from the size before the change: a picture of 200 by 100 fitted to a
    // width of 50 gets the height 100 * 50 / 200 = 25.
    if (fitMode == FIT_MODE_WIDTH) _displayObject->setHeight(former.y * width() / former.x);
    if (fitMode == FIT_MODE_HEIGHT) _displayObject->setWidth(former.x * height() / former.y);
}

void Asset::dispose() {
    if (_displayObject) std::exchange(_displayObject, nullptr)->dispose();
}

Ref<display::DisplayObject> Asset::getRightAsset(const std::string&,
                                                 const std::string& highDpiAsset) {
    return ostrel_internal::getAsset(highDpiAsset);
}

display::DisplayObject* Asset::tint(std::uint32_t color, double amount) {
    if (!_displayObject) return nullptr;
    // Only the colour parts are replaced, so a second tint doesn't add to the first, and alpha is
    // carried over.
    const display::ColorTransform former = _displayObject->colorTransform();
    _displayObject->setColorTransform({{Vec3{1 - amount}, former.multiplier.a},
                                       {unpackColor(color) * 255.0 * amount, former.offset.a}});
    return _displayObject;
}

void Asset::removeTint() {
    if (_displayObject) _displayObject->setColorTransform({});
}

}  // namespace ostrel
