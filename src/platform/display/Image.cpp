/*
 * Draws rectangles, plain or textured, through the painter. An image reuses the quad's area and
 * colour, and starts out white, which leaves the texture's own colours unchanged.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

#include <stdexcept>

namespace display {

Quad::Quad(double width, double height, std::uint32_t color)
    : _area{0, 0, width, height}, _color(color) {}

std::optional<Rect> Quad::extent(const Matrix& toSpace) const {
    return transformed(toSpace, _area);
}

void Quad::paint(Painter& painter, const PaintState& state) {
    painter.fill(state, _area, _color);
}

Image::Image(Ref<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(Ref<Texture> texture) {
    // Throwing before the assignment keeps the former texture, so a constructed image is never
    // without one.
    if (!texture) throw std::invalid_argument("an image needs a texture");
    _texture = std::move(texture);
}

void Image::readjustSize() {
    _area = {0, 0, _texture->width(), _texture->height()};
}

void Image::paint(Painter& painter, const PaintState& state) {
    painter.draw(state, _area, *_texture, _color);
}

}  // namespace display
