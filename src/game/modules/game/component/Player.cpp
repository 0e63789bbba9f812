/*
 * Runs the player's figure: its clips, its deaths, the weight it carries and the torch it throws.
 * Notifications and other game objects call in, and the methods here change a few shared fields,
 * chiefly `_isDead`, `_currentWeight`, `_torch` and `_throwTarget`, from which the clip, the pace
 * and the state of the controls are then worked out. A death goes through `startDying`, then a
 * clip or effect, and ends later in `die`; `respawn` undoes all of it for the next life. A throw
 * goes from `throwTorch` to `releaseTorch` after a short wind-up.
 */
#include "game/modules/game/component/Player.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/Localize.h"
#include "game/modules/extro/component/CharLabelComponent.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/actiontile/BirdTrap.h"
#include "game/modules/game/actiontile/SpikeIntervalTrap.h"
#include "game/modules/game/component/BlobShadow.h"
#include "game/modules/game/component/BoneController.h"
#include "game/modules/game/component/FootSteps.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/PlayerLook.h"
#include "game/modules/game/component/PlayerRolled.h"
#include "game/modules/game/component/RotationComponent.h"
#include "game/modules/game/component/RumboBall.h"
#include "game/modules/game/component/Torch.h"
#include "game/modules/game/component/creature/FatMummy.h"
#include "game/modules/game/component/creature/ThinMummy.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/Scene2D.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using framework::Rnd;
using scene::PlayMode;

struct Clip {
    std::string_view label;
    int firstFrame;
    int lastFrame;
};

// Both ends belong to the clip, and each clip starts one frame after the one before it. The last
// is a single frame, a still pose.
constexpr std::array<Clip, 10> CLIPS{{
    {Player::ANIM_RUN, 0, 16},
    {Player::ANIM_WALK_WEIGHT, 17, 44},
    {Player::ANIM_IDLE, 45, 145},
    {Player::ANIM_IDLE_TORCH, 146, 246},
    {Player::ANIM_IDLE_WEIGHT, 247, 347},
    {Player::ANIM_FALLDOWN, 348, 388},
    {Player::ANIM_THROW_TORCH, 389, 419},
    {Player::ANIM_BURN, 420, 439},
    {Player::ANIM_FIGHT_MUMMY, 440, 480},
    {Player::ANIM_SPIKED, 481, 481},
}};

// The gap at normal pace; `setPace` stretches it.
constexpr int STEP_GAP = 240;  // milliseconds

runtime::PerRun<Weak<Player>> thePlayer;

template <class... Kinds>
bool isA(const Object* object) {
    // A null object matches no kind, so a death without a killer needs no check of its own.
    return (dynamic_cast<const Kinds*>(object) || ...);
}

double countCharacters(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "é" is C3 A9 in UTF-8
    // and counts as one.
    return double(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

Player::Player(Ref<IControls> controls)
    : Character(AssetsProxy::instance()->getPlayer()),
      _controls(std::move(controls)),
      _footSteps(make<FootSteps>(std::vector{Sound::STEP1, Sound::STEP2}, STEP_GAP, _component)),
      _jumpPivot(make<scene::Node>("jump")),
      _look(make<PlayerLook>(*_component, _levelProxy->currentLevel()->settings.fogTop)),
      _componentRolled(make<PlayerRolled>()),
      _weight(AssetsProxy::instance()->getWeight("weight1")->clone()),
      _weightController(make<BoneController>(*_mesh, "Bone_weight")) {
    _component->addChild(_jumpPivot);
    // The turning part of the model hangs below the jump pivot, so that moving the pivot lifts the
    // figure and leaves `_component`, its place on the board, untouched.
    _jumpPivot->addChild(_rotationPivot);
    for (const Clip& clip : CLIPS)
        _mesh->addLabel(clip.label, clip.firstFrame, clip.lastFrame);
    _component->setFrameSpeed(0.6 * Globals::fpsFac());

    const auto helpPivot = make<scene::Node>("help");
    helpPivot->setY(2.3);
    _component->addChild(helpPivot);
    _helpLabel = make<CharLabelComponent>(*helpPivot);
    Globals::scene2D()->helpTextLayer()->addChild(_helpLabel);

    setPace(1);
    listen(true);
    Sound::setListener(_component);
    *thePlayer = this;
}

Player* Player::instance() {
    return *thePlayer;
}

void Player::dispose() {
    listen(false);
    tween::killTweensOf(_jumpPivot);
    removeTorch();
    _weight->dispose();
    _look->dispose();
    _componentRolled->dispose();
    _footSteps->dispose();
    _helpLabel->dispose();
    _controls->dispose();
    // A newer player may have registered itself by now, and its entry must stay.
    if (instance() == this) thePlayer->reset();
    Character::dispose();
}

void Player::listen(bool on) {
    // One list serves both ways, so that whatever was added is also removed, with the same name
    // and handler.
    const auto wire = [this, on](auto name, auto handler) {
        if (on) return core()->addNotificationListener(name, {this, handler});
        core()->removeNotificationListener(name, {this, handler});
    };
    wire(Notification::INIT_TORCH, &Player::grabTorch);
    wire(Notification::END_TORCH, &Player::onEndTorch);
    wire(Notification::THROW_TORCH, &Player::throwTorch);
    wire(Notification::LEVEL_COMPLETED, &Player::hideHelpText);
    wire(Notification::TIME_CRITICAL, &Player::onTimeCritical);
    wire(Notification::ACTIVATE_CAMOUFLAGE, &Player::onCamouflage);
    wire(Notification::ACTIVATE_PROTECTION, &Player::onProtection);
    wire(Notification::STEAL_SCORE, &Player::onStealScore);
}

void Player::respawn(int x, int z) {
    // Comes first, so that a `die` still pending from the last life cannot strike the new one.
    stopMotion();
    tween::killTweensOf(_jumpPivot);
    _controls->reset();
    setCurrentWeight(nullptr);
    removeTorch();
    hideHelpText();
    shake(false);
    _componentRolled->dispose();
    _look->reset();
    // Must come before `setEnabled`, which goes through `syncControls` and would leave the
    // controls off for a dead player.
    _isDead = _camouflageActive = _protectionActive = false;
    // A fall hides the mesh and a rolling ball hides the pivot, so both are shown again.
    _mesh->setVisible(true);
    _rotationPivot->setVisible(true);
    setPos(x, z);
    setEnabled(true);
    sendNotification(Notification::PLAYER_RESPAWNED);
}

void Player::setEnabled(bool enabled) {
    Character::setEnabled(enabled);
    syncControls();
}

void Player::syncControls() {
    // A held torch takes the controls away, because the figure then turns to the pointer. Call
    // this after a change to any of the three values.
    _controls->enable(_enabled && !_isDead && !_torch);
}

void Player::onUpdate() {
    if (Globals::isPaused()) return;
    if (_shakeOn) {
        // Each frame sets the offset anew instead of adding to it, so the figure stays within 0.05
        // of its centre.
        _rotationPivot->setX(Rnd::real(-0.05, 0.05));
        _rotationPivot->setZ(Rnd::real(-0.05, 0.05));
    }
    if (_torch && !_throwTarget && !_isDead) lookAtMouse();
}

void Player::playWalkAnimation() {
    playAnimation(_currentWeight ? ANIM_WALK_WEIGHT : ANIM_RUN);
}

void Player::playIdleAnimation() {
    // The weight wins over the torch when both are there.
    playAnimation(_currentWeight ? ANIM_IDLE_WEIGHT : _torch ? ANIM_IDLE_TORCH : ANIM_IDLE);
}

// Dying

void Player::kill(Object* data) {
    // Protection helps against these two traps alone; balls, mummies and falls still kill.
    if (_isDead || (_protectionActive && isA<BirdTrap, SpikeIntervalTrap>(data))) return;
    sendNotification(Notification::ENABLE_HUD_BUTTONS, false);
    startDying();
    tween::killTweensOf(_component);
    tween::killTweensOf(_mesh);
    playDeath(data);
}

void Player::falldown() {
    if (_isDead) return;
    Sound::play(Sound::FALL_DOWN);
    Sound::play(Sound::FALLING_SCREAM);
    startDying();
    startFalling();
    // The clip itself carries him into the deep.
    playAnimation(ANIM_FALLDOWN, PlayMode::Once);
    // Death is reported after this one second, not when the clip ends.
    tween::to(*_mesh, 1).set(scene::Y, -0.1).keepOthers().then(this, [this] {
        _mesh->setVisible(false);
        die();
    });
}

void Player::die() {
    setCurrentWeight(nullptr);
    Character::die();
    _camouflageActive = _protectionActive = false;
    removeTorch();
    sendNotification(Notification::PLAYER_DIED);
    Sound::play(Sound::LIFE_LOST);
}

void Player::startDying() {
    setCurrentWeight(nullptr);
    // Has to be set before `syncControls`, which reads it to switch the controls off.
    _isDead = true;
    _shadow->setVisible(false);
    _footSteps->stop();
    syncControls();
}

void Player::playDeath(Object* killer) {
    if (isA<BirdTrap>(killer)) {
        _look->burn();
        _rotationComponent->stop();
        _rotationComponent->setRotY(180 + Rnd::real(-10, 10));
        Sound::play(Sound::PLAYER_HIT_ELECTRO);
        Sound::play(Sound::PLAYER_AUTSCH);
        playAnimation(ANIM_BURN);
    } else if (auto* ball = dynamic_cast<RumboBall*>(killer)) {
        // The rolled figure takes the place of the normal one, which stays hidden until `respawn`.
        _rotationPivot->setVisible(false);
        _componentRolled->init(*ball);
        Sound::play(Sound::PLAYER_HIT_BALL);
        Sound::play(Sound::PLAYER_AUTSCH);
    } else if (isA<ThinMummy, FatMummy>(killer)) {
        playAnimation(ANIM_FIGHT_MUMMY);
        // Three to four full turns, in either sense.
        _rotationComponent->rotateYDeg2(Rnd::real(1080, 1440) * Rnd::sign(), 3);
        ParticleHelper::show(AssetsProxy::instance()->getMummyFight(), _component->position(), 4,
                             1.5);
    } else {
        if (isA<SpikeIntervalTrap>(killer)) {
            Sound::play(Sound::TRAP_SPIKES_HIT_PLAYER);
            Sound::play(Sound::PLAYER_OUCH);
            playAnimation(ANIM_SPIKED, PlayMode::Once);
        }
        // This branch leaves the end to the base class. The ones above fall through to the delayed
        // `die` below, and doing both would report the death twice.
        return Character::kill(killer);
    }
    tween::delayedCall(2, {this, &Player::die});
}

// The weight

void Player::setCurrentWeight(WeightVO* weight) {
    // Clearing twice is common, as dying, `die` and `respawn` all do it; the repeats send no
    // notification.
    if (weight == _currentWeight) return;
    _currentWeight = weight;
    sendNotification(Notification::WEIGHT_COLLECTED, weight);
    // Taking the old weight off resets the pace to 1, so it must come before `grabWeight` sets the
    // slower one.
    removeWeight();
    if (weight) grabWeight();
    refreshGait();
}

void Player::grabWeight() {
    _weight->resetTransform();
    _weight->addComponent(_weightController);
    GameModule::instance()->level()->addChild(_weight);
    setPace(GameDataProxy::instance()->playerMoveDurationWeightFac());
}

void Player::removeWeight() {
    // Having a parent is the sign that the weight is being carried.
    if (!_weight->parent()) return;
    _weight->removeComponent(_weightController);
    _weight->detach();
    setPace(1);
}

void Player::setPace(double slowness) {
    // With a slowness of 1.25 the speed falls to 0.8 of normal, a move takes 1.25 times as long,
    // and steps come every 300 ms instead of 240.
    _speed = Globals::tuning().speed * Globals::fpsFac() / slowness;
    _moveDuration = Globals::tuning().moveDuration * slowness;
    _footSteps->setDelayBetweenSteps(toInt(STEP_GAP * slowness));
}

void Player::refreshGait() {
    if (_isDead) return;
    const std::string& clip = currentAnimationName();
    // A walking figure goes on walking with the clip that suits its load; from any other clip it
    // drops to idle.
    if (clip == ANIM_RUN || clip == ANIM_WALK_WEIGHT) return playWalkAnimation();
    playIdleAnimation();
}

// The torch

void Player::grabTorch() {
    // A torch in mid wind-up is thrown now, before the new one replaces it. One that is merely
    // held is discarded by the next line.
    releaseTorch();
    removeTorch();
    _torch = make<Torch>(*GameDataProxy::instance()->getTorchVO("torch0"), *_mesh, "Bone_torch");
    if (!_isDead) playIdleAnimation();
    syncControls();
    _controls->reset();
}

void Player::removeTorch() {
    // Without a target, a release that is still pending does nothing.
    _throwTarget.reset();
    if (const Ref<Torch> torch = std::exchange(_torch, nullptr)) torch->dispose();
}

void Player::onEndTorch() {
    // Once a throw has begun, the torch's end is ignored and the throw runs its course.
    if (!_torch || _throwTarget) return;
    removeTorch();
    syncControls();
    if (!_isDead) playIdleAnimation();
}

void Player::throwTorch(const Vec3& position) {
    if (!_torch || _throwTarget || _isDead) return;
    _throwTarget = position;
    playAnimation(ANIM_THROW_TORCH, PlayMode::Once);
    // The torch stays in the hand for the first 0.4 seconds of the clip, and `_throwTarget` marks
    // that time.
    tween::delayedCall(0.4, {this, &Player::releaseTorch});
}

void Player::releaseTorch() {
    if (!_throwTarget) return;
    const Vec3 target = *std::exchange(_throwTarget, std::nullopt);
    // A target implies a torch: `throwTorch` sets one only with a torch in hand, and `removeTorch`
    // clears both. Keep it so, as the pointer is used here unchecked.
    std::exchange(_torch, nullptr)->throwTo(target);
    syncControls();
    tween::delayedCall(0.2, {this, [this] {
                                 // The controls are back by now, so he may have walked off, died
                                 // or begun another throw; only a leftover throwing clip gives way
                                 // to idle.
                                 if (!_isDead && !_throwTarget &&
                                     currentAnimationName() == ANIM_THROW_TORCH)
                                     playIdleAnimation();
                             }});
}

void Player::lookAtMouse() {
    const Point figure = Globals::scene3D()->camera().project(_mesh->worldPosition());
    const Point away = figure - Globals::stage()->pointer();
    // A pointer straight to the right of the figure makes `away` point left, at 180 degrees; 180 +
    // 270 = 450 is the same heading as 90.
    _rotationComponent->rotateYDeg(toDegrees(std::atan2(away.y, away.x)) + 270, 0.3);
}

// Power-ups, warnings and words

bool Player::acceptsPowerUps() const {
    // In flight he is not enabled, yet power-ups still count, hence the second test.
    return !_isDead && (_enabled || _isJumping);
}

void Player::onCamouflage(bool active) {
    if (!acceptsPowerUps()) return;
    _camouflageActive = active;
    _look->setCamouflage(active);
}

void Player::onProtection(bool active) {
    if (!acceptsPowerUps()) return;
    _protectionActive = active;
    _look->setProtection(active);
}

void Player::onStealScore(bool stealing) {
    enableStealScoreFilter(stealing ? 0xFF0000 : PlayerLook::NO_TINT);
}

void Player::enableStealScoreFilter(std::uint32_t color) {
    _look->setTint(color);
}

void Player::onTimeCritical() {
    _look->closeIn();
}

void Player::shake(bool value) {
    _shakeOn = value;
    // Takes out the last random offset, which would otherwise remain; the height is not part of
    // the shaking and is kept.
    if (!value) _rotationPivot->setPosition(0, _rotationPivot->y(), 0);
}

void Player::showHelpText(const std::string& id, int mode) {
    if (id == "clear") return hideHelpText();
    const GameDataProxy& gameData = *GameDataProxy::instance();
    if (gameData.getTutorialInfo(id)) return;
    Sound::play("hm");
    const bool isTip = mode == CharLabelComponent::MODE_TUTORIAL;
    const std::string text = Localize::apply(isTip ? "tutorial_" + id : id, true);
    // The time on show grows with the characters, not the bytes, so accented text does not linger
    // longer.
    _helpLabel->init(text, countCharacters(text) * gameData.tutorialTimePerChar(), 0, mode);
}

void Player::hideHelpText() {
    _helpLabel->hide();
}

}  // namespace game
