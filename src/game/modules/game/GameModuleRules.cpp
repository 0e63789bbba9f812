// Time, score, and the ways in which a level ends.
#include "game/modules/game/GameModule.h"

#include "framework/sound/SoundFX.h"
#include "framework/utils/CountdownTimer.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/FlurryProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/extro/component/CharLabelComponent.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/actiontile/Activator.h"
#include "game/modules/game/board/LevelAtmosphere.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/effect/ExitEffect.h"
#include "game/modules/game/ui/death/Death1Panel.h"
#include "game/modules/game/ui/death/Death2Panel.h"
#include "game/modules/game/ui/summary/SummaryPanel.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "game/view/canvas/component/Scene2D.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

namespace game {

// The notification carries the stored value, not the argument: setScore(-50) stores and sends 0.
// It goes out even when the score has not changed.
void GameModule::setScore(int score) {
    _score = std::max(score, 0);
    sendNotification(Notification::SCORE_UPDATE, _score);
}

void GameModule::setTreasures(int treasures) {
    _treasures = treasures;
    sendNotification(Notification::TREASURE_COLLECTED, _treasures);
}

// The countdown

void GameModule::addCountDownMod(const std::string& id, double mod) {
    _countDownMods.put(id, mod);
    applyCountDownMods();
}

void GameModule::removeCountDownMod(const std::string& id) {
    _countDownMods.remove(id);
    applyCountDownMods();
}

// The sum is made anew from all entries at each change, so a removed id leaves nothing behind.
// Entries are in seconds and the timer is given milliseconds: 0.5 and -0.2 make 300. Without a
// timer the entries are still kept, and the next call counts them.
void GameModule::applyCountDownMods() {
    double seconds = 0;
    for (const auto& [id, mod] : _countDownMods)
        seconds += mod;
    if (_timer) _timer->setTimeMod(1000 * seconds);
}

void GameModule::onPauseGameTimer(bool pause) {
    _hourglassRunning = pause;
    syncCountdownPause();
}

void GameModule::syncCountdownPause() {
    if (!_timer) return;
    // The countdown has two separate reasons to stand still, and runs only when neither holds. An
    // hourglass that ends while the game is paused therefore does not start it.
    if (_hourglassRunning || Globals::isPaused()) return _timer->pause();
    _timer->resume();
}

void GameModule::onTimeCritical() {
    constexpr auto red = tween::property<&GameModule::fogColorR, &GameModule::setFogColorR>;
    constexpr auto green = tween::property<&GameModule::fogColorG, &GameModule::setFogColorG>;
    constexpr auto blue = tween::property<&GameModule::fogColorB, &GameModule::setFogColorB>;
    framework::SoundFX::play("sound_time_critical");
    // Fades the fog to black in 0.2 seconds; the second tween waits that long before it brings up
    // the warning colour. Both must include blue, since its setter is the one that passes the
    // colour on.
    tween::to(*this, 0.2).set(red, 0).set(green, 0).set(blue, 0).ease(Ease::quartIn);
    tween::to(*this, 2)
        .set(red, 248)
        .set(green, 81)
        .set(blue, 33)
        .delay(0.2)
        .ease(Ease::elasticOut)
        .keepOthers();
}

void GameModule::setFogColorB(int blue) {
    _fogColorB = blue;
    setFogColor();
}

void GameModule::setFogColor() {
    if (_atmosphere) _atmosphere->setFogColor({_fogColorR, _fogColorG, _fogColorB});
}

// The exit

void GameModule::activateTile(ElementVO&) {
    // The count goes up before `checkExit` compares it. When this plate is the last one,
    // EXIT_OPENED is therefore sent before ACTIVATOR_TRIGGERED.
    ++_activators;
    setScore(_score + GameDataProxy::instance()->getItemScore("activator"));
    checkExit();
    sendNotification(Notification::ACTIVATOR_TRIGGERED, _activators);
}

void GameModule::checkExit() {
    // Both a pressed plate and a picked-up treasure lead here, so the flag keeps the exit from
    // opening twice. In a level with 3 activators, the first two presses return here and the third
    // goes on.
    if (_exitOpen || _activators != _levelProxy->activators()) return;
    _exitOpen = true;
    // Made without an entry test, this one cannot be pressed or counted; it only lends its pivot
    // as the place for the effect.
    const auto anchor = make<Activator>(*MeshBatchManager::instance()->getBatch(BatchID::ACTIVE),
                                        *_levelProxy->endTile());
    _exitEffect = make<ExitEffect>(*anchor->pivot(), *AssetsProxy::instance()->getExitEffect());
    if (_levelProxy->index == 0)
        _player->showHelpText("exit_opened", CharLabelComponent::MODE_INFO);
    sendNotification(Notification::EXIT_OPENED);
}

void GameModule::disposeExitEffect() {
    // The member is emptied before the effect is disposed, so a second call finds null and does
    // nothing.
    if (const auto effect = std::exchange(_exitEffect, nullptr)) effect->dispose();
}

// The end

bool GameModule::endPlay() {
    // Each way of ending a level passes through here. The phase changes before anything else, so a
    // call that comes back during the steps below is turned away.
    if (_phase != Phase::Playing) return false;
    _phase = Phase::Ended;
    _timer->stop();
    _player->setEnabled(false);
    sendNotification(Notification::ENABLE_HUD_BUTTONS, false);
    return true;
}

void GameModule::completeLevel() {
    if (!endPlay()) return;
    Sound::play(Sound::EXIT_ENTER);
    sendNotification(Notification::LEVEL_COMPLETED);
    if (useProgression()) {
        // Must follow `endPlay`, which has stopped the timer whose remaining time is stored here.
        storeResult();
        tween::delayedCall(0.2, {this, &GameModule::showSummary});
    } else {
        tween::delayedCall(
            0.2,
            {this, [this] { sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP); }});
    }
}

void GameModule::storeResult() {
    const int remainingTime = roundHalfUp(_timer->currentTime());
    const int playedTime = (runtime::now() - _startPlayTime) / 1000;
    // There is no bonus unless the treasure goal is met. The division cuts the points to whole
    // hundreds, so 1270 becomes 1200.
    const int timeBonus =
        _treasures < _levelProxy->treasuresGoal()
            ? 0
            : GameDataProxy::instance()->getTimeBonusPoints(remainingTime) / 100 * 100;
    // Stars are judged on score and bonus together, while the two are stored apart. A score of
    // 3000 with a bonus of 1200 is rated as 4200.
    const int stars = _levelProxy->getNumberOfStars(_score + timeBonus);
    const std::string& id = _levelProxy->currentLevel()->id;
    PlayerInfoProxy::instance()->updateLevel(id, _score, timeBonus, stars, remainingTime,
                                             playedTime);
    FlurryProxy::instance()->logEvent("levelCompleted", {{"levelIndex", levelLabel()},
                                                         {"level", _levelProxy->index + 1},
                                                         {"id", id},
                                                         {"totalScore", _score + timeBonus},
                                                         {"score", _score},
                                                         {"timeBonus", timeBonus},
                                                         {"stars", stars}});
}

void GameModule::showSummary() {
    disposeExitEffect();
    make<SummaryPanel>()->open();
}

void GameModule::onTimeOver() {
    // `showDeathPanel` makes this check too, but without it here the sound and the notification
    // would still follow in a level already decided.
    if (!isPlaying()) return;
    showDeathPanel(DeathReason::TimeOver);
    Sound::play(Sound::TIME_OVER);
    sendNotification(Notification::TIME_OVER);
}

void GameModule::onPlayerDie() {
    showDeathPanel(DeathReason::Killed);
}

void GameModule::showDeathPanel(DeathReason reason) {
    // Comes before the life is taken, so a level that ends twice at nearly the same time costs one
    // life, and a level already won costs none.
    if (!endPlay()) return;
    const int lifes = PlayerInfoProxy::instance()->addLife(-1);
    FlurryProxy::instance()->logEvent(
        "lifeLost",
        {{"lifes", lifes}, {"levelIndex", levelLabel()}, {"id", _levelProxy->currentLevel()->id}});
    // The number of lives picks the panel class, and the reason picks the number passed to it:
    // killed with 0 lives left opens Death2Panel with 2. Both are captured by value, so what
    // happens in the second before the panel opens does not alter the choice.
    const auto openPanel = [lifes, number = static_cast<int>(reason)] {
        lifes > 0 ? make<Death1Panel>(number)->open() : make<Death2Panel>(number)->open();
    };
    tween::delayedCall(1, {this, openPanel});
}

}  // namespace game
