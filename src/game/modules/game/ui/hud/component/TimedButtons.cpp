/*
 * Runs power-ups that last for a set time: a tap spends one, sends the notification, executes
 * UsePowerUpCommand and schedules onEnd(), which offers the button again if any are left. The four
 * subclasses differ only in the PowerUp values they pass.
 */
#include "game/modules/game/ui/hud/component/TimedButtons.h"

#include "game/controller/UsePowerUpCommand.h"
#include "game/model/GameDataProxy.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Core;

TimedButton::TimedButton(const PowerUp& powerUp)
    : HudButton("powerup_" + std::string{keyOf(powerUp.type)}), _powerUp(powerUp) {
    addCounter();
    addMarker();
}

void TimedButton::setEnabled(bool enabled) {
    // Happens before the base class can refuse, so the pending end is dropped even when the count
    // is 0 and the button stays disabled.
    if (enabled) tween::killDelayedCallsTo({this, &TimedButton::onEnd});
    HudButton::setEnabled(enabled);
}

void TimedButton::onTapped() {
    if (count() == 0) return;
    HudButton::onTapped();
    setCount(count() - 1);
    // Going from 3 to 2, setCount() has just enabled the button again, so it must be disabled
    // after that. The end is scheduled last for the same reason: enabling would cancel it.
    setEnabled(false);
    if (!_powerUp.soundAfterUse) Sound::play(_powerUp.sound);
    Core::getInstance()->sendNotification(_powerUp.notification, true);
    Core::getInstance()->executeCommand<UsePowerUpCommand>(_powerUp.type);
    if (_powerUp.soundAfterUse) Sound::play(_powerUp.sound);
    tween::delayedCall(_powerUp.seconds, {this, &TimedButton::onEnd});
}

void TimedButton::onEnd() {
    if (_powerUp.announcesEnd) Core::getInstance()->sendNotification(_powerUp.notification, false);
    // After the last one is spent, the end is still announced, but the button stays disabled and
    // neither bounces nor sounds.
    if (count() == 0) return;
    setEnabled(true);
    playClickEffect();
    showFlash();
    Sound::play(Sound::POWER_UP_ENDED);
}

SmallMummyButton::SmallMummyButton()
    : TimedButton({.type = PowerUpType::MUMMY,
                   .sound = Sound::SMALL_MUMMY_WHISTLE,
                   .notification = Notification::ACTIVATE_SMALL_MUMMY,
                   .seconds = GameDataProxy::instance()->getSmallMummyCooldown(),
                   .announcesEnd = false}) {}

HourGlassButton::HourGlassButton()
    : TimedButton({.type = PowerUpType::HOURGLASS,
                   .sound = Sound::TIME_REMINDER,
                   .notification = Notification::PAUSE_GAME_TIMER,
                   .seconds = GameDataProxy::instance()->getHourGlassDuration()}) {}

CamouflageButton::CamouflageButton()
    : TimedButton({.type = PowerUpType::CAMOUFLAGE,
                   .sound = Sound::BANDAGES_USE,
                   .notification = Notification::ACTIVATE_CAMOUFLAGE,
                   .seconds = GameDataProxy::instance()->getCamouflageDuration()}) {}

ProtectionButton::ProtectionButton()
    : TimedButton({.type = PowerUpType::PROTECTION,
                   .sound = Sound::PROTECTION,
                   .notification = Notification::ACTIVATE_PROTECTION,
                   .seconds = GameDataProxy::instance()->getProtectionDuration(),
                   .soundAfterUse = true}) {}

}  // namespace game
