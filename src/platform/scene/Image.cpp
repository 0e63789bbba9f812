#include "platform/scene/Image.h"

#include "platform/base/Decode.h"
#include "platform/scene/Renderer.h"

#include <array>

namespace scene {

namespace {

constexpr int LONGEST_SIDE = 4096;
/// A picture this large takes longer than a frame to bring back.
constexpr int KEPT_PIXELS = 1 << 20;
constexpr std::size_t MOST_BYTES = 64u << 20;

/// Whether it begins and ends as a PNG or a JPEG does.
bool isWhole(ByteView bytes) {
    const std::string_view text{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    // A buffer view may be padded to four bytes.
    const std::string_view tail = text.substr(text.size() - std::min<std::size_t>(text.size(), 12));
    return (text.starts_with("\x89PNG") && tail.find("IEND") != tail.npos) ||
           (text.starts_with("\xFF\xD8") && tail.find("\xFF\xD9") != tail.npos);
}

}  // namespace

Image::Image(Ref<gpu::Texture> texture) : _texture(std::move(texture)) {}

Image::Image(ByteView packed, bool repeat, std::string file)
    : _packed(packed.begin(), packed.end()), _repeat(repeat), _file(std::move(file)) {
    const auto size = measurePicture(packed);
    if (packed.size() > MOST_BYTES || !isWhole(packed) || !size)
        throw FormatError("a picture is corrupt");
    if (std::max(size->width, size->height) > LONGEST_SIDE) {
        throw FormatError("a picture has an impossible size");
    }
}

gpu::Texture& Image::texture() {
    if (!_texture) unpack();
    return *_texture;
}

void Image::unpack() {
    if (const auto picture = decodePicture(_packed, LONGEST_SIDE)) {
        _texture = make<gpu::Texture>(picture->width, picture->height, picture->rgba.data(),
                                      gpu::TextureOptions{.mipmaps = true, .repeat = _repeat});
        Renderer::noteUpload(*this);
        // One this large is never given back, so its file is not needed again.
        if (picture->width * picture->height >= KEPT_PIXELS) _packed = Bytes();
        return;
    }
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    _texture = make<gpu::Texture>(1, 1, white.data());
    if (!_packed.empty()) throw FormatError(_file + ": a picture is corrupt");
}

void Image::releaseGpuMemory() {
    if (!_packed.empty() && _texture->width() * _texture->height() < KEPT_PIXELS) _texture.reset();
}

}  // namespace scene
