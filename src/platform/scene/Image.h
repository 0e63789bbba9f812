#pragma once

#include "platform/base/Bytes.h"
#include "platform/gpu/Texture.h"
#include "platform/scene/Resource.h"

namespace scene {

/// The picture of a filter. One from a file stays packed until it is first drawn, which keeps
/// start-up short and spares the memory of pictures that are never shown.
class Image final : public Resource {
public:
    explicit Image(Ref<gpu::Texture> texture);
    /// A PNG or JPEG. Throws a FormatError when it is neither, too large or cut off. `file` is
    /// named if it later fails to unpack.
    Image(ByteView packed, bool repeat, std::string file);

    /// A picture that fails to unpack throws once, and is white from then on.
    gpu::Texture& texture();
    bool is(const gpu::Texture* texture) const { return texture && _texture == texture; }
    void releaseGpuMemory() override;

private:
    void unpack();

    Bytes _packed;
    bool _repeat = false;
    std::string _file;
    Ref<gpu::Texture> _texture;
};

}  // namespace scene
