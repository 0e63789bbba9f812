/*
 * Draws a BitmapData through a texture that is made at the first paint and made again when the
 * pixels' revision has moved on. Leaving the stage drops the texture but keeps the pixels.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Painter.h"

namespace display {

Bitmap::Bitmap(Ref<BitmapData> pixels, bool smoothing)
    : _pixels(std::move(pixels)), _smoothing(smoothing) {
    // The pixels are still here for the next time that it is shown.
    onRemovedFromStage.add({this, [this] { _texture.reset(); }});
}

void Bitmap::setBitmapData(Ref<BitmapData> pixels) {
    _pixels = std::move(pixels);
    // Another picture may happen to have the same revision number, so comparing revisions would
    // not notice the swap.
    _texture.reset();
}

std::optional<Rect> Bitmap::extent(const Matrix& toSpace) const {
    if (!_pixels) return {};
    return transformed(toSpace, _pixels->rect());
}

void Bitmap::paint(Painter& painter, const PaintState& state) {
    if (!_pixels) return;
    if (!_texture || _uploaded != _pixels->revision()) {
        _texture = Texture::fromBitmapData(*_pixels, 1, _smoothing);
        _uploaded = _pixels->revision();
    }
    painter.draw(state, _pixels->rect(), *_texture);
}

}  // namespace display
