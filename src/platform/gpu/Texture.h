#pragma once

#include "platform/gpu/Handle.h"

#include <cstdint>

namespace gpu {

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
    bool smooth = true;
    bool target = false;  ///< can be drawn into
    bool depth = false;   ///< a target with a depth buffer
};

/// RGBA pixels on the GPU.
class Texture final : public virtual Object {
public:
    /// `rgba` holds row 0 first. Null gives a transparent texture.
    Texture(int width, int height, const std::uint8_t* rgba, TextureOptions options = {});

    int width() const { return _width; }
    int height() const { return _height; }
    bool isTarget() const { return _options.target; }

    /// Replaces all pixels.
    void upload(const std::uint8_t* rgba);
    void bind(int unit = 0) const;

private:
    friend class Context;

    /// Differs between two textures that a software GPU reads with different code.
    char samplingKind() const;

    int _width;
    int _height;
    TextureOptions _options;
    Handle _texture;
    Handle _framebuffer;
    Handle _depth;
};

}  // namespace gpu
