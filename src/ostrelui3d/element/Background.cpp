#include "ostrelui3d/element/Background.h"

#include "ostrelui3d/Ostrel2DUI.h"

namespace ostrelui3d {

Background::Background() : Image(Ostrel2DUI::solidBackgroundTexture()) {
    setTouchable(false);
}

// Stretched this far, its edge would otherwise blend with the atlas around it.
Ref<display::Texture> Background::init(display::Texture& texture, double,
                                       const std::string& group) {
    return Image::init(texture, 1, group);
}

}  // namespace ostrelui3d
