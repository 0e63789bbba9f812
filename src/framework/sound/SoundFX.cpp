#include "framework/sound/SoundFX.h"

#include "framework/utils/AdvancedDictionary.h"
#include "platform/base/Complain.h"
#include "platform/runtime/MissingContent.h"
#include "platform/runtime/PerRun.h"

namespace framework {
namespace {

struct State {
    Ref<audio::SoundLibrary> library;
    AdvancedDictionary<std::string, Ref<audio::Sound>> pool;
    double masterVolume = 1;
};

runtime::PerRun<State> state;

/// A damaged sound stays silent: whatever wanted to play it must go on.
Ref<audio::Sound> decode(std::string_view name) {
    try {
        return state->library->create(name);
    } catch (const FormatError& error) {
        complain("{}\n", error.what());
        runtime::onMissingContent().trigger(name);
        return nullptr;
    }
}

}  // namespace

void SoundFX::init(audio::SoundLibrary* library) {
    state->library = library;
}

Ref<audio::Sound> SoundFX::getSound(std::string_view name) {
    if (!state->library) return nullptr;
    const std::string key{name};
    if (!state->library->has(name)) runtime::onMissingContent().trigger(name);
    if (!state->pool.find(key)) state->pool.put(key, decode(name));
    return state->pool.get(key);
}

Ref<audio::Channel> SoundFX::play(std::string_view name, double volume, int loops, double pan) {
    const Ref<audio::Sound> sound = getSound(name);
    return sound ? sound->play(volume * state->masterVolume, loops, pan) : nullptr;
}

void SoundFX::clearPool() {
    state->pool.dispose();
}

double SoundFX::masterVolume() {
    return state->masterVolume;
}

void SoundFX::setMasterVolume(double volume) {
    state->masterVolume = volume;
}

}  // namespace framework
