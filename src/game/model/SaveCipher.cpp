/*
 * Frames a text as a two-byte length, the text and padding, encrypts the frame with Blowfish and
 * compresses the result. `open` undoes these steps in reverse and checks the frame before it cuts
 * the text out. Both use the key that the constructor derives from the device id, so a change to
 * that derivation makes existing saves unreadable.
 */
#include "game/model/SaveCipher.h"

#include "framework/utils/Base64.h"
#include "framework/utils/PRNG.h"
#include "framework/utils/TextCompress.h"
#include "game/model/Utf8.h"

#include <nettle/blowfish.h>

#include <algorithm>

namespace game {
namespace {

using framework::TextCompress;

constexpr std::size_t BLOCK = BLOWFISH_BLOCK_SIZE;
constexpr std::size_t HEADER = 2;

void applyBlowfish(decltype(blowfish_encrypt) direction, const Bytes& key, Bytes& blocks) {
    blowfish_ctx context{};
    blowfish_set_key(&context, key.size(), key.data());
    direction(&context, blocks.size(), blocks.data(), blocks.data());
}

}  // namespace

SaveCipher::SaveCipher(std::string_view deviceId) {
    framework::PRNG generator{static_cast<std::int32_t>(utf8::sumOfCodeUnits(deviceId))};
    std::string digits;
    for (int draw = 0; draw < 3; ++draw)
        digits += std::to_string(generator.nextInt());
    _key = framework::Base64::decode(digits);
}

Bytes SaveCipher::seal(std::string_view text) const {
    if (text.size() > LONGEST_TEXT) throw std::length_error("the document is too long");
    // High byte first: a length of 300 gives 1 and 44. `LONGEST_TEXT` is the most that two bytes
    // can hold.
    Bytes frame{static_cast<std::uint8_t>(text.size() >> 8),
                static_cast<std::uint8_t>(text.size())};
    frame.insert(frame.end(), text.begin(), text.end());
    // From 1 to 8, never 0, so the last byte always tells the padding's size: 5 bytes of text take
    // 1, 6 take 8.
    const std::size_t padding = BLOCK - frame.size() % BLOCK;
    frame.insert(frame.end(), padding, static_cast<std::uint8_t>(padding));
    applyBlowfish(blowfish_encrypt, _key, frame);
    return TextCompress::compressToByteArray(toText(frame));
}

// Must follow the framing in `seal`: 6 bytes of text make a frame of 16.
std::size_t SaveCipher::longestSeal(std::size_t textLength) {
    const std::size_t frame = 2 + textLength;
    return TextCompress::longestCompressed(frame + BLOCK - frame % BLOCK);
}

std::string SaveCipher::open(Bytes file) const {
    Bytes frame = toBytes(TextCompress::uncompressFromByteArray(file));
    // `frame.back()` needs a byte, and the cipher needs whole blocks.
    if (frame.empty() || frame.size() % BLOCK != 0) throw FormatError("it is cut short");
    applyBlowfish(blowfish_decrypt, _key, frame);

    const std::size_t padding = frame.back();
    const std::size_t length = std::size_t{frame[0]} << 8 | frame[1];
    const auto isPadding = [padding](std::uint8_t byte) { return byte == padding; };
    // The range test comes first, so that `last(padding)` stays inside a frame of at least one
    // block.
    if (padding == 0 || padding > BLOCK || HEADER + length + padding > frame.size() ||
        !std::ranges::all_of(ByteView{frame}.last(padding), isPadding)) {
        throw FormatError("it is damaged, or was written on another device");
    }
    return toText(ByteView{frame}.subspan(HEADER, length));
}

}  // namespace game
