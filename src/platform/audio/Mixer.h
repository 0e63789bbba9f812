#pragma once

#include "platform/audio/Channel.h"

#include <bitset>
#include <optional>
#include <vector>

namespace audio {

/// The open audio device. Sounds hold it, so that it closes after the last of them.
class Device final : public virtual Object {
public:
    static constexpr int RATE = 44100;
    static constexpr int BYTES_PER_FRAME = 4;
    static constexpr int VOICES = 48;

    Device();
    ~Device() override;

    std::optional<int> takeVoice();
    void returnVoice(int voice) { _busy[voice] = false; }

private:
    std::bitset<VOICES> _busy;
};

/// The channels that are playing.
class Mixer {
public:
    ~Mixer();
    static Mixer& instance();

    /// Ends the channels that have run out. The frame loop calls this.
    static void update();

    /// Opened on first use.
    Ref<Device> device();
    Ref<Channel> add(Ref<Channel> channel);
    std::size_t playing() const;

    double volume() const { return _volume; }
    void setVolume(double volume);

    /// The channel of the one stream that can sound.
    Weak<Channel> stream;

private:
    Ref<Device> _device;
    std::vector<Ref<Channel>> _channels;
    double _volume = 1;
};

}  // namespace audio
