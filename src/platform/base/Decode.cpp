/*
 * Decodes PNG and JPEG files to RGBA pixels, or reads only their size. Both public functions go
 * through read, which picks a reader by the first byte, and readWith, which takes the size, checks
 * it, makes room and then asks for the pixels. A reader serves one file, and its readSize must
 * succeed before readPixels. Failure comes back as an empty optional.
 */
#include "platform/base/Decode.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

inline namespace base {

namespace {

// Both readers write straight into the picture, so decoding needs no memory beside it.

class PngReader {
public:
    explicit PngReader(ByteView file) : _file(file) {}
    // Needed when only the size was read, as the reading state is then still allocated.
    ~PngReader() { png_image_free(&_png); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool readSize(DecodedPicture& picture) {
        if (!png_image_begin_read_from_memory(&_png, _file.data(), _file.size())) return false;
        picture.width = static_cast<int>(_png.width);
        picture.height = static_cast<int>(_png.height);
        return true;
    }

    bool readPixels(DecodedPicture& picture) {
        // Set after the header is read, because that step fills in the file's own format.
        _png.format = PNG_FORMAT_RGBA;
        // Has 16-bit files without gamma information read as sRGB, where libpng would otherwise
        // assume linear values.
        _png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        // A row stride of 0 means rows without gaps, which matches the buffer of 4 bytes per pixel
        // from readWith.
        return png_image_finish_read(&_png, nullptr, picture.rgba.data(), 0, nullptr) != 0;
    }

private:
    ByteView _file;
    png_image _png{.version = PNG_IMAGE_VERSION};
};

class JpegReader {
public:
    explicit JpegReader(ByteView file) : _file(file) {}

    bool readSize(DecodedPicture& picture) {
        // The library insists on somewhere to put these two; they are not used further.
        int sampling = 0;
        int colors = 0;
        return tjDecompressHeader3(_jpeg.get(), _file.data(), _file.size(), &picture.width,
                                   &picture.height, &sampling, &colors) == 0;
    }

    // A file that is cut off is only a warning to the library, which would make up the rest.
    bool readPixels(DecodedPicture& picture) {
        return tjDecompress2(_jpeg.get(), _file.data(), _file.size(), picture.rgba.data(),
                             picture.width, 0, picture.height, TJPF_RGBA,
                             TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
    }

private:
    ByteView _file;
    std::unique_ptr<void, decltype(&tjDestroy)> _jpeg{tjInitDecompress(), tjDestroy};
};

/// Without `longestSide`, only the size.
template <class Reader>
std::optional<DecodedPicture> readWith(ByteView file, std::optional<int> longestSide) {
    Reader reader{file};
    DecodedPicture picture;
    if (!reader.readSize(picture) || std::min(picture.width, picture.height) < 1) return {};
    if (!longestSide) return picture;
    // Checked before the buffer is made, so a header that claims a huge size costs no memory.
    if (std::max(picture.width, picture.height) > *longestSide) return {};
    // Starting with size_t keeps the product out of int, which 4 * 30000 * 30000 would overflow.
    picture.rgba.resize(std::size_t{4} * picture.width * picture.height);
    if (!reader.readPixels(picture)) return {};
    return picture;
}

std::optional<DecodedPicture> read(ByteView file, std::optional<int> longestSide) {
    if (file.empty()) return {};
    // A JPEG starts with 0xFF and a PNG does not. Anything else also goes to the PNG reader, which
    // refuses it for its wrong signature.
    return file[0] == 0xFF ? readWith<JpegReader>(file, longestSide)
                           : readWith<PngReader>(file, longestSide);
}

}  // namespace

std::optional<DecodedPicture> measurePicture(ByteView file) {
    return read(file, std::nullopt);
}

std::optional<DecodedPicture> decodePicture(ByteView file, int longestSide) {
    return read(file, longestSide);
}

}  // namespace base
