/*
 * Aims the painter at the texture's own pixels while a callback runs, which clear() and both forms
 * of draw() rely on. Inside drawBundled() they find the target already set, so their quads can
 * share runs.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Painter.h"
#include "platform/gpu/Texture.h"

namespace display {

RenderTexture::RenderTexture(int width, int height)
    : Texture(make<gpu::Texture>(std::max(width, 1), std::max(height, 1), nullptr,
                                 gpu::TextureOptions{.target = true}),
              1, Content::Translucent) {}

void RenderTexture::clear(std::uint32_t color, double alpha) {
    // The painter takes a premultiplied colour.
    drawBundled([&] { Painter::get().clear({unpackColor(color) * alpha, alpha}); });
}

void RenderTexture::draw(DisplayObject& object) {
    draw(object, object.transform());
}

void RenderTexture::draw(DisplayObject& object, const Matrix& transform) {
    drawBundled([&] { Painter::get().paintRoot(object, transform); });
}

void RenderTexture::drawBundled(const Callback& draws) {
    // Without pixels the callback is not run.
    if (pixels()) Painter::get().drawInto(pixels(), draws);
}

}  // namespace display
