/*
 * Opens the audio device, lends out its voices and keeps the list of channels. Calls to update
 * stop the channels that have run out, tell their listeners, and then drop whatever no longer
 * plays.
 */
#include "platform/audio/Mixer.h"

#include "platform/base/Complain.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>

namespace audio {

namespace {

runtime::PerRun<Mixer> theMixer;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Two channels of 16 bits make the 4 bytes of BYTES_PER_FRAME. The final 0 forbids changes to
    // the format, so SDL converts if the hardware differs.
    if (Mix_OpenAudioDevice(Device::RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

Device::Device() {
    if (!openDevice()) {
        complain("Playing without sound: {}\n", SDL_GetError());
        // The dummy driver swallows the sound, so loading and playing work as usual. The override
        // priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
    }
    Mix_AllocateChannels(VOICES);
}

Device::~Device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Device::takeVoice() {
    for (int voice = 0; voice < VOICES; ++voice) {
        if (_busy[voice]) continue;
        _busy[voice] = true;
        return voice;
    }
    return {};
}

Mixer::~Mixer() {
    for (const Ref<Channel>& channel : _channels)
        channel->stop();
}

Mixer& Mixer::instance() {
    return *theMixer;
}

Ref<Device> Mixer::device() {
    if (!_device) _device = make<Device>();
    return _device;
}

Ref<Channel> Mixer::add(Ref<Channel> channel) {
    return _channels.emplace_back(std::move(channel));
}

void Mixer::update() {
    auto& channels = instance()._channels;
    // A listener may start new sounds and so make the vector grow. Hence the index instead of an
    // iterator, and a count fixed in advance: new channels wait for the next update.
    for (std::size_t i = 0, count = channels.size(); i < count; ++i) {
        Channel& channel = *channels[i];
        if (!channel.isPlaying() || !channel.hasRunOut()) continue;
        // Stopped first, so that listeners find the channel ended and its voice free.
        channel.stop();
        runtime::guarded([&] { channel.onComplete.trigger(); });
    }
    std::erase_if(channels, [](const Ref<Channel>& channel) { return !channel->isPlaying(); });
}

std::size_t Mixer::playing() const {
    // The list's size would be too high, since a stopped channel stays listed until the next
    // update.
    return std::ranges::count_if(_channels, &Channel::isPlaying);
}

void Mixer::setVolume(double volume) {
    _volume = volume;
    for (const Ref<Channel>& channel : _channels) {
        if (channel->isPlaying()) channel->applyLevels();
    }
}

}  // namespace audio
