/*
 * Keeps an endless sound going while the listener is near a node. start puts the loop on the frame
 * run list, and run then starts, adjusts or silences the channel according to the distance. The
 * table and the master volume are shared by the loops of a run, and the table is set by its own
 * init, apart from the one in Sound.
 */
#include "game/sound/AreaSoundLoop.h"

#include "framework/mvc/core/Core.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/sound/Sound.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Node.h"

#include <numbers>

namespace game {
namespace {

using framework::Core;

struct State {
    SoundTable table;
    double masterVolume = 1;
};

runtime::PerRun<State> state;

// An unknown name gets a radius of 0, which no distance is below, so run never starts a channel
// for it.
SoundDef defOf(std::string_view name) {
    const auto found = state->table.find(name);
    return found == state->table.end() ? SoundDef{} : found->second;
}

}  // namespace

// _def has to stay declared before _sound, whose variant is picked from it. The pick is made once,
// so a loop keeps its variant.
AreaSoundLoop::AreaSoundLoop(std::string_view name, scene::Node& reference,
                             std::optional<SoundDef> def)
    : _reference(&reference),
      _def(def.value_or(defOf(name))),
      _sound(framework::SoundFX::getSound(Sound::pickVariant(name, _def))) {
    Core::getInstance()->addNotificationListener(Notification::ACTIVATE_MODULE,
                                                 {this, &AreaSoundLoop::onActivateModule});
}

void AreaSoundLoop::init(SoundTable table) {
    state->table = std::move(table);
}

double AreaSoundLoop::masterVolume() {
    return state->masterVolume;
}

void AreaSoundLoop::setMasterVolume(double volume) {
    state->masterVolume = volume;
}

void AreaSoundLoop::start() {
    if (_sound) Globals::thread()->addToRunList(this);
}

void AreaSoundLoop::stop() {
    silence();
    Globals::thread()->removeFromRunList(this);
}

void AreaSoundLoop::dispose() {
    Core::getInstance()->removeNotificationListener(Notification::ACTIVATE_MODULE,
                                                    {this, &AreaSoundLoop::onActivateModule});
    _sound.reset();
    _reference.reset();
    stop();
}

void AreaSoundLoop::run(double) {
    const scene::Node* listener = Sound::listener();
    if (!_sound || !_reference || !listener) return silence();

    const double distance = glm::distance(listener->position(), _reference->position());
    if (distance < _def.r) {
        // With r 8, v 0.5 and a master of 1, a distance of 2 gives 0.375. Between 8 and about 11.3
        // a running channel keeps its last volume, and a silent loop stays silent.
        const double volume = (1 - distance / _def.r) * _def.v * masterVolume();
        if (_channel) {
            _channel->setVolume(volume);
        } else {
            _channel = _sound->play(volume, audio::ENDLESS);
        }
    } else if (distance > _def.r * std::numbers::sqrt2) {
        // Well beyond the radius, so that pacing along its edge does not restart the sound.
        silence();
    }
}

void AreaSoundLoop::onActivateModule(const ModuleRequest& request) {
    // A request for the map that carries data leaves the loop alone.
    if (request.module == ModuleName::MAP && !request.data) dispose();
}

void AreaSoundLoop::silence() {
    if (_channel) _channel->stop();
    _channel.reset();
}

}  // namespace game
