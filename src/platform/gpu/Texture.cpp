/*
 * Makes textures, fills them with pixels and binds them for drawing. The constructor uploads
 * first, which leaves the texture bound for the parameter calls that follow, and then adds a
 * framebuffer and perhaps a depth buffer if the texture is a target. Without a GL context the
 * texture has its size but no GL objects.
 */
#include "platform/gpu/Texture.h"

#include "platform/gpu/Context.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace gpu {

Texture::Texture(int width, int height, const std::uint8_t* rgba, TextureOptions options)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _options(options),
      _texture(Handle::Kind::Texture) {
    if (!_texture) return;
    context()._hasPrepared = true;
    // A width or height below 1 is raised to 1, so the caller's pixels may not cover the texture.
    // A 0x5 picture becomes a blank 1x5 one.
    upload(width > 0 && height > 0 ? rgba : nullptr);

    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two mip levels doubles the cost of a texel on a software GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (!options.target) return;

    // The constructor can run in the middle of drawing into another target, so the framebuffer
    // bound before is put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    _framebuffer = Handle{Handle::Kind::Framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (options.depth) {
        _depth = Handle{Handle::Kind::Renderbuffer};
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Texture::upload(const std::uint8_t* rgba) {
    if (!_texture) return;
    // Whoever draws with depth clears first.
    const std::vector<std::uint8_t> blank(
        rgba || _options.depth ? 0 : std::size_t{4} * _width * _height);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The pointer is null here only for a depth texture without pixels, and GL then allocates
    // storage with undefined content.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 blank.empty() ? rgba : blank.data());
    if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    context()._boundKinds += samplingKind();
}

// Packs five yes-or-no traits into one number, the first as the highest bit. A smooth 256x100
// texture without mipmaps or repeat has the bits 0, 0, 1, 1, 0, which gives 6.
char Texture::samplingKind() const {
    char kind = 0;
    for (const bool trait :
         {_options.mipmaps, _options.repeat, _options.smooth, std::has_single_bit<unsigned>(_width),
          std::has_single_bit<unsigned>(_height)})
        kind = static_cast<char>(kind * 2 + trait);
    return kind;
}

}  // namespace gpu
