#pragma once

#include "platform/display/Sprite.h"

#include <initializer_list>
#include <string_view>

namespace framework {

class DisplayObjectUtilities {
public:
    DisplayObjectUtilities() = delete;

    /// Blends the object towards a colour, keeping its alpha. At 1 it is a flat silhouette.
    static display::ColorTransform tint(display::DisplayObject& target, std::uint32_t color,
                                        double amount = 1);
    static display::ColorTransform createTint(std::uint32_t color, double alpha = 1,
                                              double amount = 1);
    static void removeTint(display::DisplayObject& target);
    /// A negative colour applies the alpha alone.
    static void tintBitmapData(display::BitmapData& pixels, int color, double alpha = 1,
                               double amount = 1);

    static void removeAllChildren(display::Sprite& container, bool dispose = false);
    /// An object without a parent is not disposed either.
    static void removeFromParent(display::DisplayObject& object, bool dispose = false);
    static void bringToFront(display::Sprite& container, display::DisplayObject& child);
    static void sendToBack(display::Sprite& container, display::DisplayObject& child);
    /// Follows the names level by level. Null where the path breaks off.
    static display::DisplayObject* getNestedChild(display::Sprite& start,
                                                  std::initializer_list<std::string_view> names);
};

}  // namespace framework
