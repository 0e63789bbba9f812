#include "platform/scene/Image.h"

#include "platform/scene/Renderer.h"

#include <stb/stb_image.h>

#include <array>
#include <memory>

namespace scene {

namespace {

constexpr int LONGEST_SIDE = 4096;
constexpr std::size_t MOST_BYTES = 64u << 20;

/// Whether it begins and ends as a PNG or a JPEG does. Nothing else may reach the decoder.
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
    int width = 0;
    int height = 0;
    if (packed.size() > MOST_BYTES || !isWhole(packed) ||
        !stbi_info_from_memory(packed.data(), static_cast<int>(packed.size()), &width, &height,
                               nullptr)) {
        throw FormatError("a picture is corrupt");
    }
    if (width < 1 || height < 1 || std::max(width, height) > LONGEST_SIDE) {
        throw FormatError("a picture has an impossible size");
    }
}

gpu::Texture& Image::texture() {
    if (!_texture) unpack();
    return *_texture;
}

void Image::unpack() {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{
        stbi_load_from_memory(_packed.data(), static_cast<int>(_packed.size()), &width, &height,
                              nullptr, 4),
        stbi_image_free};
    if (pixels) {
        _texture = make<gpu::Texture>(width, height, pixels.get(),
                                      gpu::TextureOptions{.mipmaps = true, .repeat = _repeat});
        Renderer::noteUpload(*this);
        return;
    }
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    _texture = make<gpu::Texture>(1, 1, white.data());
    if (!_packed.empty()) throw FormatError(_file + ": a picture is corrupt");
}

void Image::releaseGpuMemory() {
    if (!_packed.empty()) _texture.reset();
}

}  // namespace scene
