/*
 * Encodes samples as sound files in memory: WAV written out byte by byte, and MP3 by way of LAME.
 * The WAV path needs no shared state, whereas MP3 encoding holds one lock throughout, so only one
 * such call runs at a time.
 */
#include "bake/audio/Encode.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::audio {

Bytes wav(const Wave& wave) {
    Bytes bytes;
    const auto text = [&](std::string_view tag) {
        bytes.insert(bytes.end(), tag.begin(), tag.end());
    };
    // Lowest byte first, as WAV demands: 44100 in four bytes becomes 44 AC 00 00 in hexadecimal.
    const auto number = [&](std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    constexpr std::uint64_t WIDTH = 2;
    text("RIFF");
    // Counts what follows this field: 36 bytes of header and then the samples, so 1000 samples
    // give 2036.
    number(36 + wave.size() * WIDTH, 4);
    text("WAVEfmt ");
    number(16, 4);
    number(1, 2);  // uncompressed
    number(1, 2);  // channels
    number(wave.rate, 4);
    number(wave.rate * WIDTH, 4);
    number(WIDTH, 2);
    number(8 * WIDTH, 2);
    text("data");
    number(wave.size() * WIDTH, 4);
    // Clamping keeps loud samples from wrapping round. Negative values survive the unsigned
    // parameter, as their low two bytes are unchanged: -1 becomes -32767, stored as 01 80.
    for (const float sample : wave.samples)
        number(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767), WIDTH);
    return bytes;
}

Bytes mp3(const std::vector<Wave>& channels, int kilobits, int rate) {
    // Setting an encoder up rewrites tables that every running encoder reads.
    static std::mutex encoding;
    const std::scoped_lock lock(encoding);

    const Wave& first = channels.front();
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> owner{lame_init(), lame_close};
    lame_t lame = owner.get();
    lame_set_num_channels(lame, static_cast<int>(channels.size()));
    lame_set_in_samplerate(lame, first.rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_brate(lame, kilobits);
    lame_set_quality(lame, 5);
    const auto checked = [](int result) {
        if (result < 0) throw std::runtime_error("LAME failed with " + std::to_string(result));
        return result;
    };
    checked(lame_init_params(lame));

    // LAME's worst case is 1.25 bytes per sample plus a fixed reserve; the rest is room for the
    // flush.
    Bytes bytes(first.size() * 5 / 4 + 16384);
    const int room = static_cast<int>(bytes.size());
    // With one channel, front and back are the same wave. With two, both must be equally long,
    // since the count comes from the first.
    int size = checked(
        lame_encode_buffer_ieee_float(lame, first.samples.data(), channels.back().samples.data(),
                                      static_cast<int>(first.size()), bytes.data(), room));
    size += checked(lame_encode_flush(lame, bytes.data() + size, room - size));
    bytes.resize(size);
    // Overwrites the placeholder frame at the start. It has to follow the flush, when the totals
    // and the padding are known.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return bytes;
}

}  // namespace bake::audio
