#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace display {

/// A texture that display objects are drawn into. It keeps its pixels between draws.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);

    void clear(std::uint32_t color = 0, double alpha = 0);
    /// With the object's own transform, alpha and blend mode.
    void draw(DisplayObject& object);
    /// With this transform in place of the object's own.
    void draw(DisplayObject& object, const Matrix& transform);
    /// Batches all the draws that the callback makes.
    void drawBundled(const Callback& draws);
};

}  // namespace display
