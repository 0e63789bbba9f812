#pragma once

#include "platform/display/DisplayObject.h"

namespace display {

/// Shows pixels from memory, uploading them again when they have changed.
class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> pixels = nullptr, bool smoothing = true);

    BitmapData* bitmapData() const;
    void setBitmapData(Ref<BitmapData> pixels);
};

}  // namespace display
