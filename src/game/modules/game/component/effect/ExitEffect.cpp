/*
 * Shows the open exit: the constructor plays the opening sound, starts the hum, puts the effect on
 * the level and sets its icon pulsing, with a pulsing area light where the features allow one. The
 * icon's filter belongs to a shared material, so its first alpha is stored before the pulse starts
 * and put back by `dispose`. The pulses have no end of their own and last until they are killed.
 */
#include "game/modules/game/component/effect/ExitEffect.h"

#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/ObjectLayer.h"
#include "game/modules/game/component/effect/AreaLight.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "platform/scene/Material.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

// Swings between the alpha it finds and 0.2. With 0.3 seconds the way down takes 0.3 and the way
// back another 0.3, so a full beat lasts 0.6.
void pulse(scene::Filter& filter, double seconds) {
    tween::to(filter, seconds)
        .set(scene::FILTER_ALPHA, 0.2)
        .ease(Ease::sineInOut)
        .repeat(tween::FOREVER)
        .yoyo();
}

}  // namespace

// `_iconAlpha` reads through `_icon`, so `_icon` must stay declared before it in the class.
ExitEffect::ExitEffect(scene::Node& activator, scene::Node& effect)
    : _activator(&activator),
      _effect(&effect),
      _icon(&effect.child("Plane").material("mat").filter<scene::TextureFilter>(0)),
      _iconAlpha(_icon->alpha),
      _hum(make<AreaSoundLoop>("exit_loop", activator)) {
    Sound::play(Sound::EXIT_OPEN);
    _hum->start();
    if (Globals::features().hasAreaLights) addLight();

    scene::Node& particles = effect.child("Particles");
    particles.setLayer(ObjectLayer::BEAMS);
    particles.play();
    effect.setVisible(true);
    // Only x and z follow the activator; the effect stands at height 0 whatever the activator's
    // own height.
    effect.setPosition(activator.x(), 0, activator.z());
    GameModule::instance()->level()->addChild(_effect);
    pulse(*_icon, 0.3);
}

void ExitEffect::addLight() {
    _light = make<AreaLight>(*AssetsProxy::instance()->getAreaLight());
    _light->init({.color = {221, 57, 2}, .alpha = 0.4, .radius = 6, .blendMode = LightBlend::ADD});
    // It hangs high, so the camera sees it over the exit when it is nearer by this much.
    _light->setX(_activator->x());
    _light->setZ(_activator->z() - 2);
    GameModule::instance()->level()->addChild(_light);
    pulse(_light->textureFilter(), 2);
}

void ExitEffect::dispose() {
    // The next level's exit shares the material, and pulses from whatever alpha it finds.
    tween::killTweensOf(_icon);
    _icon->alpha = _iconAlpha;
    _effect->detach();
    // Empty where the features rule out area lights.
    if (_light) {
        tween::killTweensOf(&_light->textureFilter());
        _light->dispose();
    }
    _hum->dispose();
}

void ExitEffect::run(double) {
    _effect->rotateY(1);
}

}  // namespace game
