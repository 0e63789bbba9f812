/*
 * Plays a fixed script of about 49 seconds, driven by delayed calls. The constructor looks up the
 * bundle's nodes, poses them, puts the scene and two speech labels on screen, and then schedules
 * camera, actions and dialogue in one go. The last action asks for the map, upon which the module
 * disposes of this object, and dispose has to stop whatever the script still has running.
 */
#include "game/modules/extro/component/ExtroComponent.h"

#include "framework/sound/SoundFX.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/Localize.h"
#include "game/modules/extro/component/CharLabelComponent.h"
#include "game/sound/AmbientSound.h"
#include "game/sound/Music.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/Fader.h"
#include "platform/audio/Channel.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::SoundFX;

namespace {

constexpr double SHADOW_HEIGHT = 0.03;

}  // namespace

ExtroComponent::ExtroComponent(scene::Node& component)
    : _component(&component),
      _tile(&component.child("endscene_tile")),
      _tamsor(&component.child("tamsor")),
      _player(&component.child("player")),
      _playerShadow(&_player->child("shadow")),
      _playerEnd(&component.child("player_end")),
      _camPivot(&component.child("camera_pivot")) {
    auto& camera = component.child<scene::Camera>("Camera");
    scene::Node& tamsorText = _tile->child("text");
    scene::Node& playerText = _player->child("text");
    // Its own child lookups can throw too, so it runs before the world is touched; up to here
    // nothing but the bundle's nodes has changed.
    poseActors();

    scene::Scene& world = *Globals::scene3D();
    world.lighting = scene::Lighting::PerVertex;
    world.ambientColor = unpackColor(0xA67EF8);
    // The last level's fog is not this scene's.
    world.fog.reset();
    world.addChild(_component);
    world.setCamera(&camera);
    _shaker = make<CameraShaker>(camera);
    _tamsorLabel = make<CharLabelComponent>(tamsorText);
    _playerLabel = make<CharLabelComponent>(playerText);
    Globals::scene2D()->uiLayer()->addChild(_tamsorLabel);
    Globals::scene2D()->uiLayer()->addChild(_playerLabel);

    glideCamera();
    scheduleActions();
    scheduleDialogue();
}

void ExtroComponent::poseActors() {
    _component->child<scene::Light>("Light").multiplier = 1;
    _component->child("shadow").setY(SHADOW_HEIGHT);
    _tile->setY(_tile->y() - 0.01);
    _tamsor->setFrameSpeed(0.3);
    _tamsor->play();

    // Neighbouring ranges share border frames: 117 ends idle and opens crouch, 152 ends crouch and
    // opens crouchidle, so those poses hand over on a common frame.
    _player->addLabel("run", 1, 16);
    _player->addLabel("idle", 17, 117);
    _player->addLabel("crouch", 117, 152);
    _player->addLabel("crouchidle", 152, 212);
    _player->setFrameSpeed(0.5);
    _player->gotoAndPlay("run");
    _player->lookAt(_tamsor->worldPosition());
    _playerShadow->setY(SHADOW_HEIGHT);

    auto& laughter = _component->child<scene::Particles>("haha");
    laughter.setWorldSpace(true);
    laughter.setCount(1);
    laughter.stop();
}

void ExtroComponent::glideCamera() {
    // Worked out before the pivot is moved back, since both offsets count from the bundle's
    // position. A pivot at 0, 0, 0 glides from -0.3, 0.7, 3 to 0.2, 0.1, -0.3. At 50 seconds the
    // glide outlasts the script, and dispose cuts it off.
    const Vec3 end = _camPivot->position() + Vec3{0.2, 0.1, -0.3};
    _camPivot->setPosition(_camPivot->position() + Vec3{-0.3, 0.7, 3});
    tween::to(*_camPivot, 50)
        .set(scene::X, end.x)
        .set(scene::Y, end.y)
        .set(scene::Z, end.z)
        .ease(Ease::linear);
}

void ExtroComponent::scheduleActions() {
    const auto at = [this](double seconds, void (ExtroComponent::*action)()) {
        tween::delayedCall(seconds, {this, action});
    };
    at(1, &ExtroComponent::open);
    at(5, &ExtroComponent::runIn);
    at(6.4, &ExtroComponent::stand);
    at(7, &ExtroComponent::startAmbience);
    at(34, &ExtroComponent::sinkTile);
    at(37, &ExtroComponent::laugh);
    at(38, &ExtroComponent::crouch);
    at(39, &ExtroComponent::cower);
    at(45, &ExtroComponent::dropCurtain);
}

void ExtroComponent::scheduleDialogue() {
    using Label = CharLabelComponent;
    // The text is looked up when the line is due, while the key is fixed at scheduling. The raw
    // label pointer holds because this object keeps both labels and dispose cancels the calls.
    const auto line = [this](double seconds, int mode, const std::string& key, double duration) {
        Label* label = mode == Label::MODE_PLAYER ? _playerLabel : _tamsorLabel;
        tween::delayedCall(
            seconds, {this, [=] { label->init(Localize::apply(key, true), duration, 0, mode); }});
    };
    // Each line ends no later than the next begins: this one runs from 4 to 8.25 and the next
    // starts at 9, while the tightest pair meets at 31.
    line(4, Label::MODE_THINKING, "extro_tamsor1", 4.25);
    line(9, Label::MODE_PLAYER, "extro_player1", 5);
    line(14.25, Label::MODE_TAMSOR, "extro_tamsor2", 4);
    line(19, Label::MODE_PLAYER, "extro_player2", 4);
    line(24, Label::MODE_TAMSOR, "extro_tamsor3", 2);
    line(27, Label::MODE_PLAYER, "extro_player3", 4);
    line(31, Label::MODE_TAMSOR, "extro_tamsor4", 5);
    // Due to last until 50, this is still up when the map is requested at 49, and dispose takes it
    // down.
    line(40, Label::MODE_PLAYER, "preloader_assets" + std::to_string(framework::Rnd::integer(1, 5)),
         10);
}

void ExtroComponent::open() {
    Sound::ingameTheme()->fadeOut(0.3);
    Sound::mainTheme()->fadeOut(0.3);
    AmbientSound::instance()->stop();
    SoundFX::play("sound_extro_logo");
    _shaker->start(0.02, 4);
}

void ExtroComponent::runIn() {
    // Lasts until 8, past the switch to idle at 6.4; expoOut has covered about 96 percent of the
    // way by then, so little sliding shows.
    tween::to(*_player, 3)
        .set(scene::X, _playerEnd->x())
        .set(scene::Z, _playerEnd->z())
        .ease(Ease::expoOut);
}

void ExtroComponent::stand() {
    _player->gotoAndPlay("idle", 15);
}

void ExtroComponent::startAmbience() {
    _ambience = SoundFX::play("sound_ambient13", 0.3, audio::ENDLESS);
}

void ExtroComponent::sinkTile() {
    tween::to(*_tile, 5).set(scene::Y, -4).ease(Ease::sineIn);
    _shaker->fadeIn(0.03, 0, 1);
    _rumble = SoundFX::play("sound_rolling_stone1", 0.8, audio::ENDLESS);
    // Fades from 37 to 42 on the script's clock. A null channel leaves nothing to fade.
    if (_rumble) tween::to(*_rumble, 5).delay(3).set(audio::VOLUME, 0).ease(Ease::quartOut);
}

void ExtroComponent::laugh() {
    SoundFX::play("sound_haha");
}

void ExtroComponent::crouch() {
    _player->gotoAndPlay("crouch", 25, scene::PlayMode::Once);
    tween::to(*_playerShadow, 1).by(scene::X, 0.5).by(scene::Z, -0.5);
    // At his own height: the pharaoh is deep down by now, and he is only to turn.
    const Vec3 pharaoh = _tamsor->worldPosition();
    _player->lookAt({pharaoh.x - 6, _player->y(), pharaoh.z + 2}, 0.1);
}

void ExtroComponent::cower() {
    _player->gotoAndPlay("crouchidle", 10);
    _shaker->fadeOut(0, 7, true);
}

void ExtroComponent::dropCurtain() {
    Fader::instance()->fadeIn(0.5, Fader::MODE_TO_BE_CONTINUED);
    // ModuleManager deactivates the extro as soon as it gets this request, which ends in dispose;
    // the 4 seconds leave time for the curtain to close.
    tween::delayedCall(
        4, {this, [this] { sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP); }});
}

void ExtroComponent::dispose() {
    // The camera belongs to the bundle about to go, so the scene lets go of it first.
    Globals::scene3D()->setCamera(nullptr);
    _shaker->dispose();
    _component->dispose();
    for (const scene::Node* moving : {_camPivot, _tile, _player, _playerShadow}) {
        tween::killTweensOf(moving);
    }
    tween::killDelayedCallsOf(this);
    _tamsorLabel->dispose();
    _playerLabel->dispose();
    // Endless channels do not stop by themselves. Either is null if the screen is left before its
    // cue at 7 or 34.
    for (audio::Channel* loop : {_ambience, _rumble}) {
        tween::killTweensOf(loop);
        if (loop) loop->stop();
    }
}

}  // namespace game
