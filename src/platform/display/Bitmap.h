#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace display {

/// Shows pixels from memory, uploading them again when they have changed.
class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> pixels = nullptr, bool smoothing = true);

    void setBitmapData(Ref<BitmapData> pixels);

private:
    std::optional<Rect> extent(const Matrix& toSpace) const override;
    void paint(Painter& painter, const PaintState& state) override;

    Ref<BitmapData> _pixels;
    Ref<Texture> _texture;
    unsigned _uploaded = 0;
    bool _smoothing;
};

}  // namespace display
