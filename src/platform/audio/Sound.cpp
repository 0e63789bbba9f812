/*
 * Provides two kinds of sound. An Effect is decoded whole and plays on a voice borrowed from the
 * Device, while a Stream fetches an MP3 and plays it as the mixer library's single music. A play
 * that succeeds hands a new channel to the Mixer, which asks it at each update whether it has run
 * out. Channels reckon their end from length and loop count, and hold their sound so that its data
 * outlasts the playing.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Zip.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>

namespace audio {

namespace {

// The device plays a little behind the clock.
constexpr double LATENCY_MILLISECONDS = 50;

int level(double share, int most) {
    return roundHalfUp(std::clamp(share, 0.0, 1.0) * most);
}

SDL_RWops* reader(ByteView bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// In milliseconds on the clock of preciseNow: 2 seconds with 3 loops end 6050 from now. The
// product is a double, so ENDLESS does not overflow it.
double endTime(double seconds, int loops) {
    return runtime::preciseNow() + seconds * 1000 * std::max(loops, 1) + LATENCY_MILLISECONDS;
}

/// Mono at half the device's rate, as the device's stereo. It wraps round, for the sake of loops.
std::vector<Sint16> doubled(std::span<const Sint16> mono) {
    // The weights add up to 1024, and to 2048 over both sides, so a constant signal keeps its
    // level.
    constexpr std::array WEIGHTS{1225, -245, 49, -5};  // of the neighbours on each side, in 2048ths
    const std::size_t size = mono.size();
    // Each mono sample becomes two frames of two values: itself, then the value halfway to the
    // next sample.
    std::vector<Sint16> stereo(size * 4);
    for (std::size_t i = 0; i < size; ++i) {
        int between = 0;
        // Adding k * (size - 1) steps back k samples without going below zero: in 10 samples, i 0
        // and k 1 give index 9.
        for (std::size_t k = 0; k < WEIGHTS.size(); ++k)
            between += WEIGHTS[k] * (mono[(i + k * (size - 1)) % size] + mono[(i + 1 + k) % size]);
        stereo[i * 4] = stereo[i * 4 + 1] = mono[i];
        // The negative weights can push a value beyond 16 bits near a peak, and without the clamp
        // the cast would wrap it round to the opposite sign.
        stereo[i * 4 + 2] = stereo[i * 4 + 3] =
            static_cast<Sint16>(std::clamp(between / 2048, SDL_MIN_SINT16 + 0, SDL_MAX_SINT16 + 0));
    }
    return stereo;
}

/// Empty for any file but a WAV such as ours. For those, the mixer's general conversion would take
/// longer than a frame.
std::vector<Sint16> convertQuickly(ByteView file) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the reader, whether or not the load succeeds.
    if (!SDL_LoadWAV_RW(reader(file), 1, &format, &data, &size)) return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner{data, SDL_FreeWAV};
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq * 2 != Device::RATE)
        return {};
    return doubled({reinterpret_cast<const Sint16*>(data), size / sizeof(Sint16)});
}

class Effect final : public Sound {
public:
    Effect(ByteView bytes, std::string_view name) {
        if (!bytes.empty()) samples = convertQuickly(bytes);
        if (!samples.empty()) {
            // The chunk points into samples without copying them, so the vector must not change or
            // go away while the chunk exists.
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                          samples.size() * sizeof(Sint16)));
        } else if (!bytes.empty()) {
            chunk.reset(Mix_LoadWAV_RW(reader(bytes), 1));
        }
        if (!chunk) throw FormatError(fmt::format("{}: not a sound ({})", name, Mix_GetError()));
    }

    Ref<Channel> play(double volume, int loops, double pan) override;
    double length() const override {
        return 1.0 * chunk->alen / Device::BYTES_PER_FRAME / Device::RATE;
    }

    // Members go in reverse order, so the chunk is freed first, then its samples, and only then
    // this hold on the device.
    Ref<Device> device = Mixer::instance().device();
    std::vector<Sint16> samples;  // unless the chunk has its own
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

class EffectChannel final : public Channel {
public:
    EffectChannel(Effect& effect, int voice, double volume, int loops, double pan)
        : Channel(volume, pan),
          _effect(&effect),
          _voice(voice),
          _end(endTime(effect.length(), loops)) {
        // Levels are set before the start, so that the first moment does not sound at those of the
        // voice's previous user.
        applyLevels();
        // Mix_PlayChannel counts the repeats after the first play: 3 loops pass 2, while 0 and 1
        // both pass 0.
        Mix_PlayChannel(voice, effect.chunk.get(), loops == ENDLESS ? -1 : std::max(loops - 1, 0));
    }

private:
    void applyLevels() override {
        Mix_Volume(_voice, level(volume() * globalVolume(), MIX_MAX_VOLUME));
        // The side panned towards stays full while the other fades: a pan of 0.2 gives 204 on the
        // left and 255 on the right.
        Mix_SetPanning(_voice, level(1 - pan(), 255), level(1 + pan(), 255));
    }
    void halt() override {
        // Silenced before it is returned, since the voice may be lent out again from then on.
        Mix_HaltChannel(_voice);
        _effect->device->returnVoice(_voice);
    }
    bool hasRunOut() const override { return runtime::preciseNow() >= _end; }

    Ref<Effect> _effect;
    int _voice;
    double _end;
};

Ref<Channel> Effect::play(double volume, int loops, double pan) {
    const auto voice = device->takeVoice();
    if (!voice) return nullptr;
    return Mixer::instance().add(make<EffectChannel>(*this, *voice, volume, loops, pan));
}

class Stream final : public Sound {
public:
    explicit Stream(const std::string& location) {
        runtime::Request::get(location, {this, &Stream::open});
    }

    Ref<Channel> play(double volume, int loops, double pan) override;
    double length() const override { return _length; }
    Mix_Music* music() const { return _music.get(); }

    Signal<> onOpened;

private:
    void open(runtime::Response& response) {
        // The music decodes from these bytes as it plays, so they are kept as a member, declared
        // before _music to be released after it.
        _bytes = std::move(response.body);
        if (!_bytes.empty()) _music.reset(Mix_LoadMUSType_RW(reader(_bytes), MUS_MP3, 1));
        if (!_music) return;
        // The library reports an unknown duration as a negative number, which becomes 0 here.
        _length = std::max(Mix_MusicDuration(music()), 0.0);
        onOpened.trigger();
    }

    Ref<Device> _device = Mixer::instance().device();
    Bytes _bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    double _length = 0;
};

class StreamChannel final : public Channel {
public:
    StreamChannel(Stream& stream, double volume, int loops, double pan)
        : Channel(volume, pan), _stream(&stream), _loops(loops) {
        // A stream that is still loading starts this channel later, through onOpened.
        stream.music() ? begin() : stream.onOpened.once({this, &StreamChannel::begin});
    }

private:
    void begin() {
        // The channel may have been stopped while the file was loading.
        if (!isPlaying()) return;
        Mix_VolumeMusic(0);
        // Unlike Mix_PlayChannel, this counts whole plays, so 3 loops pass 3 and 0 is raised to 1.
        Mix_PlayMusic(_stream->music(), _loops == ENDLESS ? -1 : std::max(_loops, 1));
        // Must come before applyLevels, which does nothing while _end is empty and would leave the
        // music at volume 0.
        _end = endTime(_stream->length(), _loops);
        applyLevels();
    }
    void applyLevels() override {
        if (!_end) return;
        Mix_VolumeMusic(level(volume() * globalVolume(), MIX_MAX_VOLUME));
        // A game that is muted in the background should not spend its time decoding.
        globalVolume() > 0 ? Mix_ResumeMusic() : Mix_PauseMusic();
    }
    void halt() override {
        if (_end) Mix_HaltMusic();
    }
    bool hasRunOut() const override {
        // Paused music still counts as playing for the library, so muting does not by itself end
        // the channel. Before the music has begun, the answer is false.
        return _end && (runtime::preciseNow() >= *_end || !Mix_PlayingMusic());
    }

    Ref<Stream> _stream;
    int _loops;
    std::optional<double> _end;  // set once it sounds
};

Ref<Channel> Stream::play(double volume, int loops, double pan) {
    Mixer& mixer = Mixer::instance();
    // The old channel has to stop first. The new one may begin in its constructor, and a later
    // stop of the old one would halt the new music.
    if (mixer.stream) mixer.stream->stop();
    const Ref<Channel> channel = mixer.add(make<StreamChannel>(*this, volume, loops, pan));
    mixer.stream = channel;
    return channel;
}

}  // namespace

Ref<Sound> Sound::decode(ByteView bytes, std::string_view name) {
    return make<Effect>(bytes, name);
}

Ref<Sound> Sound::stream(const std::string& location) {
    return make<Stream>(location);
}

SoundLibrary::SoundLibrary(ByteView zip, std::string name) : _name(std::move(name)) {
    for (auto& [path, bytes] : unzip(zip, _name)) {
        // Only the last extension goes: "door.open.wav" becomes "door.open". Without a dot, rfind
        // gives npos and the whole path is kept. Files that differ only in extension share a key,
        // and the later one wins.
        _files[path.substr(0, path.rfind('.'))] = std::move(bytes);
    }
}

Ref<Sound> SoundLibrary::create(std::string_view sound) const {
    const auto file = _files.find(sound);
    if (file == _files.end()) return nullptr;
    return Sound::decode(file->second, fmt::format("{}: {}", _name, sound));
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> all;
    all.reserve(_files.size());
    for (const auto& [name, bytes] : _files)
        all.push_back(name);
    return all;
}

}  // namespace audio
