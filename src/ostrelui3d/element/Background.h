#pragma once

#include "ostrelui3d/element/Image.h"

namespace ostrelui3d {

/// The untouchable rectangle behind an element: white until it is tinted.
class Background final : public Image {
public:
    Background();

    Ref<display::Texture> init(display::Texture& texture, double safeFrame = 0,
                               const std::string& group = {}) override;

    /// While true, its element keeps it at 1.1 times the element's own size.
    bool updateAllowed = true;
};

}  // namespace ostrelui3d
