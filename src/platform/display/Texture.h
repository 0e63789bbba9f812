#pragma once

#include "platform/display/BitmapData.h"

namespace gpu {
class Texture;
}

namespace display {

/// A picture on the GPU, or a region of one.
class Texture : public virtual Object {
public:
    /// What all of its pixels have in common, which decides how cheaply it can be drawn.
    enum class Content { Translucent, Opaque, White };

    /// `scale` is its pixels to one of the stage's.
    Texture(Ref<gpu::Texture> pixels, double scale, Content content);
    Texture(const Texture& outer, const Rect& region);

    static Ref<Texture> fromBitmapData(const BitmapData& pixels, double scale = 1,
                                       bool smooth = true);
    /// Shares this texture's pixels.
    Ref<Texture> subTexture(const Rect& region) const;

    /// Lets go of the pixels. An image that still shows it draws nothing. A region does not own
    /// its pixels, so disposing one changes nothing.
    virtual void dispose();

    double width() const { return _region.width / _scale; }
    double height() const { return _region.height / _scale; }

    /// Its name in the atlas that it came from, by which playtests find what shows it.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Null once disposed.
    gpu::Texture* pixels() const { return _whole ? _whole->_pixels : _pixels; }
    /// Its part of those, in texels.
    const Rect& region() const { return _region; }
    Content content() const { return _content; }

private:
    Ref<gpu::Texture> _pixels;
    Ref<const Texture> _whole;
    Rect _region;
    double _scale;
    Content _content;
    std::string _name;
};

}  // namespace display
