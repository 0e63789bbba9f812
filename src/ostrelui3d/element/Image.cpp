/*
 * Ties a picture to its asset in the atlas, and takes it off the display list when it is disposed.
 */
#include "ostrelui3d/element/Image.h"

#include "ostrelui3d/Ostrel2DUI.h"

namespace ostrelui3d {

Image::Image(Ref<display::Texture> texture, double, const std::string&)
    : display::Image(std::move(texture)) {}

void Image::dispose() {
    if (std::exchange(_disposed, true)) return;
    display::Image::dispose();
    removeFromParent();
}

void Image::disposeAndRemoveTexture(bool disposeTexture) {
    // Leaving the parent may drop the last other reference, and there is still work to do.
    const Ref<Image> self = this;
    removeFromParent();
    if (disposeTexture) texture()->dispose();
    dispose();
}

Ref<display::Texture> Image::init(display::Texture& texture, double safeFrame,
                                  const std::string& group) {
    // A second `init` first leaves the former asset, whose list would otherwise still name this
    // picture.
    if (_asset) std::erase_if(_asset->images, [this](const auto& image) { return image == this; });
    _asset = Ostrel2DUI::addTexture(texture, this, safeFrame, group);
    return _asset->subTexture;
}

void Image::showTexture(Ref<display::Texture> texture) {
    setTexture(std::move(texture));
    readjustSize();
}

}  // namespace ostrelui3d
