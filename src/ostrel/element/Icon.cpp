/*
 * Shows one picture at a time through an Asset; setting it by name looks the picture up and hands
 * it to the overload that takes a display object.
 */
#include "ostrel/element/Icon.h"

#include "ostrel/OstrelUI.h"

#include <stdexcept>

namespace ostrel {

Icon::Icon(Ref<DisplayObject> picture, double widthUnits, double heightUnits) {
    setAsset(std::move(picture), widthUnits, heightUnits);
}

Icon::Icon(const std::string& name, double widthUnits, double heightUnits) {
    setAsset(name, widthUnits, heightUnits);
}

void Icon::dispose() {
    // Needs no null check: each constructor either sets an asset or throws.
    _asset->dispose();
    Sprite::dispose();
}

void Icon::setAsset(Ref<DisplayObject> picture, double widthUnits, double heightUnits) {
    if (_asset) removeChild(_asset->displayObject());
    if (!picture) throw std::invalid_argument("Value must be a String or a DisplayObject.");
    _asset = make<Asset>(picture, widthUnits, heightUnits);
    addChild(picture);
    // Read after the Asset is made, since that sizes the picture and the clip must match the
    // result.
    setScrollRect(Rect{0, 0, picture->width(), picture->height()});
}

void Icon::setAsset(const std::string& name, double widthUnits, double heightUnits) {
    if (_asset) removeChild(_asset->displayObject());
    if (!ostrel_internal::hasAsset(name))
        throw std::invalid_argument("Icon defintion not found: " + name);
    setAsset(ostrel_internal::getAsset(name), widthUnits, heightUnits);
}

}  // namespace ostrel
