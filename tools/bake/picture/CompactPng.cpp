/*
 * Writes an RGBA picture as a PNG whose colours are nudged towards what the PNG filter predicts,
 * so that the leftover differences repeat and deflate well. `filteredRows` turns pixels into
 * filter bytes and differences, `deflated` compresses them, and `appendChunk` frames the result. A
 * tolerance of 0 leaves the pixels unchanged.
 */
#include "bake/picture/CompactPng.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace bake {

namespace {

constexpr std::uint8_t PAETH_FILTER = 4;

int paeth(int left, int above, int corner) {
    // The estimate is left + above - corner, and its distance to `left` reduces to |above -
    // corner|. Ties must go to left, then above, as PNG readers do, or decoding drifts.
    const int toLeft = std::abs(above - corner);
    const int toAbove = std::abs(left - corner);
    const int toCorner = std::abs(left + above - 2 * corner);
    if (toLeft <= toAbove && toLeft <= toCorner) return left;
    return toAbove <= toCorner ? above : corner;
}

/// The value nearest to `wanted` that lies a whole number of steps from the prediction.
int snap(int wanted, int predicted, int tolerance) {
    const int step = 2 * tolerance + 1;
    // For wanted 107, predicted 100 and tolerance 2, the step is 5 and (7 + 2) / 5 gives one step,
    // so the result is 105.
    const int steps = (std::abs(wanted - predicted) + tolerance) / step;
    return std::clamp(predicted + (wanted < predicted ? -steps : steps) * step, 0, 255);
}

/// Snaps the pixels as it goes, since each is predicted from what a reader has decoded before it.
Bytes filteredRows(Picture picture, int tolerance) {
    // PNG treats neighbours beyond the left and top edges as zero.
    const auto decoded = [&](int x, int y) {
        return x < 0 || y < 0 ? Picture::Pixel{0} : picture.at(x, y);
    };
    Bytes rows;
    rows.reserve(picture.pixels.size() * 4 + picture.height);
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(PAETH_FILTER);
        for (int x = 0; x < picture.width; ++x) {
            const auto left = decoded(x - 1, y);
            const auto above = decoded(x, y - 1);
            const auto corner = decoded(x - 1, y - 1);
            Picture::Pixel& pixel = picture.at(x, y);
            // Decided before the channel loop, because snapping changes the pixel that is being
            // tested.
            const bool black = (pixel.r | pixel.g | pixel.b) == 0;
            for (int channel = 0; channel < 4; ++channel) {
                const int predicted = paeth(left[channel], above[channel], corner[channel]);
                if (channel < 3 && !black) {
                    pixel[channel] = snap(pixel[channel], predicted, tolerance);
                }
                // The difference wraps modulo 256: 3 - 250 is stored as 9, and a reader gets 250 +
                // 9 = 259, which wraps back to 3.
                rows.push_back(static_cast<std::uint8_t>(pixel[channel] - predicted));
            }
        }
    }
    return rows;
}

Bytes deflated(const Bytes& bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    // `size` goes in as the room available and comes out as the bytes written, hence the later
    // resize.
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), 6) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    packed.resize(size);
    return packed;
}

void appendNumber(Bytes& bytes, std::size_t number) {
    // Most significant byte first, as PNG requires: 800 becomes 0, 0, 3, 32.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(number >> shift));
    }
}

void appendChunk(Bytes& file, std::string_view type, const Bytes& data) {
    appendNumber(file, data.size());
    // The checksum covers the type and the data but not the length, so it starts here.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    appendNumber(file, crc32_z(0, file.data() + start, file.size() - start));
}

}  // namespace

Bytes compactPng(const Picture& picture, int tolerance) {
    Bytes header;
    appendNumber(header, picture.width);
    appendNumber(header, picture.height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, not interlaced

    Bytes file = toBytes("\x89PNG\r\n\x1a\n");
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflated(filteredRows(picture, tolerance)));
    appendChunk(file, "IEND", {});
    return file;
}

}  // namespace bake
