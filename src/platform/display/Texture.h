#pragma once

#include "platform/display/BitmapData.h"

namespace gpu {
class Texture;
}

namespace display {

/// A picture on the GPU, or a region of one.
class Texture : public virtual Object {
public:
    static Ref<Texture> fromBitmapData(const BitmapData& pixels, double scale = 1);
    /// Shares this texture's pixels.
    Ref<Texture> subTexture(const Rect& region) const;

    /// Lets go of the pixels. An image that still shows it draws nothing.
    virtual void dispose();

    double width() const;
    double height() const;

    /// Its name in the atlas that it came from, by which playtests find what shows it.
    const std::string& name() const;
    void setName(std::string name);
};

}  // namespace display
