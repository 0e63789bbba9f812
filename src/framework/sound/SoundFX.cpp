#include "framework/sound/SoundFX.h"

#include "framework/utils/AdvancedDictionary.h"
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

}  // namespace

void SoundFX::init(audio::SoundLibrary* library) {
    state->library = library;
}

Ref<audio::Sound> SoundFX::getSound(std::string_view name) {
    if (!state->library) return nullptr;
    const std::string key{name};
    if (!state->library->has(name)) runtime::onMissingContent().trigger(name);
    if (!state->pool.hasKey(key)) state->pool.put(key, state->library->create(name));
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
