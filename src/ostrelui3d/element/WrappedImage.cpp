#include "ostrelui3d/element/WrappedImage.h"

#include "platform/base/Numbers.h"

namespace ostrelui3d {

WrappedImage::WrappedImage(Ref<display::Texture> texture, double safeFrame,
                           const std::string& assetGroup)
    : _image(make<Image>(std::move(texture), safeFrame, assetGroup)) {
    _widthSizeMode = _heightSizeMode = SizeMode::ABSOLUTE;
    takeImageSize();
    Element::addChild(_image);
}

void WrappedImage::dispose() {
    const Ref<WrappedImage> self = this;
    Element::dispose();
    _image.reset();
}

void WrappedImage::disposeAndRemoveTexure() {
    if (_image) _image->disposeAndRemoveTexture();
    dispose();
}

void WrappedImage::draw(unsigned flags) {
    if (!_image) return;
    takeImageSize();
    Element::draw(flags);
}

void WrappedImage::takeImageSize() {
    // A width that was set on the image comes back through its scale, perhaps a hair too small.
    constexpr double slack = 1e-6;
    _width = toInt(_image->width() + slack);
    _height = toInt(_image->height() + slack);
}

}  // namespace ostrelui3d
