/*
 * Changes how display objects and bitmaps are coloured and where children sit in their containers.
 * Both tinting methods share the formula of `createTint` and apply it either to an object's
 * transform or directly to pixels.
 */
#include "framework/utils/DisplayObjectUtilities.h"

namespace framework {

using display::ColorTransform;
using display::DisplayObject;
using display::Sprite;

ColorTransform DisplayObjectUtilities::tint(DisplayObject& target, std::uint32_t color,
                                            double amount) {
    const ColorTransform transform = createTint(color, target.alpha(), amount);
    target.setColorTransform(transform);
    return transform;
}

ColorTransform DisplayObjectUtilities::createTint(std::uint32_t color, double alpha,
                                                  double amount) {
    // A colour channel shrinks by the multiplier and gains its share of the tint: 200 tinted
    // halfway towards 100 gives 200 * 0.5 + 50 = 150. Alpha is only multiplied.
    return {.multiplier = {Vec3(1 - amount), alpha},
            .offset = {unpackColor(color) * 255.0 * amount, 0}};
}

void DisplayObjectUtilities::removeTint(DisplayObject& target) {
    target.setColorTransform({});
}

void DisplayObjectUtilities::tintBitmapData(display::BitmapData& pixels, int color, double alpha,
                                            double amount) {
    // An amount of 0 leaves multipliers of 1 and no offset, so the bits of a negative colour have
    // no effect.
    pixels.colorTransform(pixels.rect(), createTint(color, alpha, color < 0 ? 0 : amount));
}

void DisplayObjectUtilities::removeAllChildren(Sprite& container, bool dispose) {
    container.removeChildren(0, Sprite::LAST, dispose);
}

void DisplayObjectUtilities::removeFromParent(DisplayObject& object, bool dispose) {
    if (object.parent()) object.removeFromParent(dispose);
}

void DisplayObjectUtilities::bringToFront(Sprite& container, DisplayObject& child) {
    // Counts on the child being among the children already: of four, the last index is 3.
    container.setChildIndex(&child, static_cast<int>(container.children().size()) - 1);
}

void DisplayObjectUtilities::sendToBack(Sprite& container, DisplayObject& child) {
    container.setChildIndex(&child, 0);
}

DisplayObject*
DisplayObjectUtilities::getNestedChild(Sprite& start,
                                       std::initializer_list<std::string_view> names) {
    DisplayObject* reached = &start;
    for (const std::string_view name : names) {
        // A name that was not found leaves null here, and the cast of null is null too, so the
        // walk ends. With no names at all, `start` itself comes back.
        const auto* container = dynamic_cast<Sprite*>(reached);
        if (!container) return nullptr;
        reached = container->getChildByName(name);
    }
    return reached;
}

}  // namespace framework
