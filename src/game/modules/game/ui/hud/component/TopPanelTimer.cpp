/*
 * Mirrors the game module's countdown in a label and raises an alarm when time runs short. Ticks
 * drive the text and the one-time warning, pause notifications tint the panel and silence or
 * resume the sound, and the notifications that end a level keep the sound off until RESET_LEVEL.
 */
#include "game/modules/game/ui/hud/component/TopPanelTimer.h"

#include "framework/utils/CountdownTimer.h"
#include "game/modules/game/GameModule.h"
#include "game/sound/Sound.h"
#include "game/view/ui/Blinker.h"

namespace game {

namespace {

constexpr double CRITICAL_SECONDS = 30;
constexpr std::uint32_t FROZEN_COLOR = 0x0080C0;

}  // namespace

TopPanelTimer::TopPanelTimer()
    : TopPanel("toppanel_time"),
      _timer(GameModule::instance()->timer()),
      _label(addLabel()),
      _blinker(make<Blinker>(_label)) {
    _label->setText(_timer->timeString());
    _timer->onTimer.add({this, &TopPanelTimer::onTick});
    _subscriptions.add(Notification::PAUSE_GAME_TIMER, {this, &TopPanelTimer::onPauseGameTimer});
    for (const auto end :
         {Notification::PLAYER_DIED, Notification::TIME_OVER, Notification::LEVEL_COMPLETED})
        _subscriptions.add(end, {this, &TopPanelTimer::onLevelEnded});
    _subscriptions.add(Notification::RESET_LEVEL, {this, [this] { _levelEnded = false; }});
}

void TopPanelTimer::dispose() {
    _timer->onTimer.removeAllOf(this);
    _blinker->dispose();
    // Stops a sounding alarm, and the flag it sets keeps startAlarm from opening another channel.
    onLevelEnded();
    TopPanel::dispose();
}

void TopPanelTimer::onTick() {
    _label->setText(_timer->timeString());
    // At exactly 30 seconds nothing happens yet. The first tick below that sets the flag, so later
    // ticks only update the text.
    if (_warningActive || _timer->restTime() >= CRITICAL_SECONDS) return;
    _warningActive = true;
    startAlarm();
    framework::Core::getInstance()->sendNotification(Notification::TIME_CRITICAL);
}

void TopPanelTimer::onPauseGameTimer(bool paused) {
    _panel->setColor(paused ? FROZEN_COLOR : 0xFFFFFF);
    // Before the warning a pause only tints the panel, so resuming must not start an alarm.
    if (_warningActive) paused ? stopAlarm() : startAlarm();
}

void TopPanelTimer::onLevelEnded() {
    _levelEnded = true;
    stopAlarm();
}

// The check on _alarm keeps a single endless channel: overwriting the reference would lose the
// means to stop the earlier one.
void TopPanelTimer::startAlarm() {
    _blinker->start();
    // An hourglass can run out after the level has ended.
    if (!_alarm && !_levelEnded) _alarm = Sound::play(Sound::FIVE_SECONDS_WARNING, audio::ENDLESS);
}

void TopPanelTimer::stopAlarm() {
    // Emptying the reference makes a repeated stop harmless and lets startAlarm open a new
    // channel.
    if (_alarm) std::exchange(_alarm, nullptr)->stop();
}

}  // namespace game
