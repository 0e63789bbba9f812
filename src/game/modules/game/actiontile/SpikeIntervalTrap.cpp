/*
 * Runs spikes through an endless chain: rest() sets the flags for one resting state and queues the
 * tween that leaves it, and the end of that tween calls rest() for the other state. Killing the
 * tween in stop() breaks the chain, and only reset() starts it again.
 */
#include "game/modules/game/actiontile/SpikeIntervalTrap.h"

#include "framework/mvc/core/Core.h"
#include "game/Notification.h"
#include "game/modules/game/actiontile/BirdTrap.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using framework::Core;

struct Stroke {
    double y;
    double scale;
    double duration;
    Ease ease;
    std::string_view sound;
};

constexpr Stroke RISE{-0.1, 0.9, 0.4, Ease::bounceOut, Sound::TRAP_SPIKES_OUT};
constexpr Stroke SINK{-2, 0.5, 0.2, Ease::sineOut, Sound::TRAP_SPIKES_IN};

}  // namespace

SpikeIntervalTrap::SpikeIntervalTrap(scene::MeshBatch& meshBatch, ElementVO& tile)
    : BaseActionTile(&meshBatch, tile), _pivot(addPart({-0.05, 0, 0})) {
    Core::getInstance()->addNotificationListener(Notification::LEVEL_COMPLETED,
                                                 {this, &SpikeIntervalTrap::stop});
}

void SpikeIntervalTrap::dispose() {
    Core::getInstance()->removeNotificationListener(Notification::LEVEL_COMPLETED,
                                                    {this, &SpikeIntervalTrap::stop});
    BaseActionTile::dispose();
}

void SpikeIntervalTrap::reset() {
    const bool out = _tile->properties.activated;
    // Without this, an earlier chain would run on beside the new one.
    stop();
    _pivot->setY(out ? RISE.y : SINK.y);
    _pivot->setVisible(true);
    rest(out);
}

void SpikeIntervalTrap::kill(Object* data) {
    // Rising spikes are spared too, since `_activated` turns true only at the end of the rise.
    if (!_activated || dynamic_cast<BirdTrap*>(data)) return;
    _kill = _activated = false;
    stop();
    _pivot->setVisible(false);
}

void SpikeIntervalTrap::rest(bool out) {
    _kill = _activated = out;
    const Stroke& next = out ? SINK : RISE;
    tween::to(*_pivot, next.duration)
        .set(scene::Y, next.y)
        .set(scene::SCALE_X, next.scale)
        .ease(next.ease)
        .delay(out ? _tile->properties.outDuration : _tile->properties.inDuration)
        .onStart(this,
                 [this, out, sound = next.sound] {
                     // The danger changes as the stroke begins, `_activated` only as it ends. With
                     // an `outDuration` of 2, spikes stop killing after 2 seconds but stay
                     // `activated` until 2.2.
                     _kill = !out;
                     Sound::playAreaSound(sound, *_pivot);
                 })
        .then(this, [this, out] { rest(!out); });
}

void SpikeIntervalTrap::stop() {
    tween::killTweensOf(_pivot);
}

}  // namespace game
