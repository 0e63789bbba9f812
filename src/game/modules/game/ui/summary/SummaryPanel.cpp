/*
 * Presents a level's result as a timed sequence: score, time bonus, stars, highscores, and finally
 * the buttons. Each stage starts the next through a tween's end or a delayed call on this panel,
 * so stopCounting can cancel whatever is pending. The running score sits in _bonus, and _starsWon
 * marks the next star to compare it with. A click during the counting jumps to the final score and
 * joins the same ending, and goOn picks the module that follows.
 */
#include "game/modules/game/ui/summary/SummaryPanel.h"

#include "framework/utils/NumberUtilities.h"
#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/modules/game/ui/summary/Star.h"
#include "game/modules/map/MapModule.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/CanvasMediator.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/ButtonFlash.h"
#include "game/view/ui/HighscorePanel.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/tween/Tween.h"

namespace game {

using ostrelui3d::Ostrel2DUI;

namespace {

// Each count takes this long whatever the distance, so a larger score climbs faster.
constexpr double COUNT_SECONDS = 3;
// Tweens write through setBonus, which keeps the label in step with the number.
constexpr auto BONUS = tween::property<&SummaryPanel::bonus, &SummaryPanel::setBonus>;

std::string withNumber(std::string_view key, int number) {
    return ui::caps(key) + " " + framework::NumberUtilities::format(number);
}

}  // namespace

SummaryPanel::SummaryPanel()
    : ModalPanel("big_panel", {0.13, 0.11, 0.74, 0.77}),
      _starScores(LevelProxy::instance()->getStarScores()),
      _highscorePanel(make<HighscorePanel>()),
      _stars{make<Star>(), make<Star>(), make<Star>()} {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    // Without a stored result both scores stay 0 and the sequence still runs to its buttons.
    if (const PlayerLevelInfoVO* result = player.getCurrentLevel()) {
        _baseScore = toInt(result->baseScore);
        _timeBonus = toInt(result->timeBonus);
    }

    // Only its content is hidden, so that the layout keeps its room.
    _highscorePanel->contentContainer()->setVisible(false);
    standBeside(_highscorePanel);

    const auto starRow = ui::row({_stars[0], _stars[1], _stars[2]});
    starRow->setTouchable(false);
    // The index counts from 0, so index 0 is shown as level 1.
    _content->addChild(ui::label(withNumber("level", player.currentLevelIndex() + 1), 144));
    _content->addChild(starRow);
    _content->addChild(makeScoreTexts());
    _content->addChild(makeButtons());

    _subscriptions.add(Notification::MODULE_DEACTIVATED, {this, &SummaryPanel::dispose});
    CanvasMediator::instance()->showStill();
    Ostrel2DUI::updateAtlas();
}

void SummaryPanel::dispose() {
    // MODULE_DEACTIVATED leads here too, so a repeated call must do nothing.
    if (_disposed) return;
    stopCounting();
    Globals::scene2D()->stopShakeUI();
    // stopCounting kills only the tweens of the panel itself; those on other elements have to be
    // ended one by one.
    tween::killTweensOf(_highscorePanel->contentContainer());
    tween::killTweensOf(_goldBonus);
    for (const auto& flash : std::exchange(_flashes, {}))
        flash->dispose();
    ModalPanel::dispose();
}

Ref<ui::Element> SummaryPanel::makeScoreTexts() {
    _scoreText = ui::label(" ", 112, 0xF9F455);
    _timeBonusText = ui::label(" ", 84);
    const auto block =
        ui::column({_scoreText, _timeBonusText}, 1, toInt(2 * Ostrel2DUI::scaleFactor()));
    ui::fixHeight(*block, 1.2 * (_scoreText->height() + _timeBonusText->height()));
    block->setTouchable(false);
    return block;
}

Ref<ui::Element> SummaryPanel::makeButtons() {
    const auto replay = ui::button("replay");
    // Replay does not pass through goOn: it hands the current level to the map and leaves the
    // play-next flag as it was.
    replay->onTap.once({this, [this] {
                            leaveFor({ModuleName::MAP, LevelProxy::instance()},
                                     Fader::MODE_LOADING_LEVEL);
                        }});
    const auto next = ui::button("next");
    next->onTap.once({this, [this] { goOn(true); }});

    _buttons = ui::row({replay, next}, 1.1);
    // The row takes up its place in the layout from the start, but can be neither seen nor tapped
    // until showButtons.
    _buttons->setAlpha(0);
    _buttons->setTouchable(false);
    return _buttons;
}

void SummaryPanel::onInit() {
    ModalPanel::onInit();
    // Parks the list to the left of its resting place at 0. With the panel at x 100 and 300 wide
    // it starts at -400, so its right edge lies at the parent's left edge.
    _highscorePanel->contentContainer()->setX(-_highscorePanel->x() - _highscorePanel->width());
    Sound::play(Sound::PANEL_MOVE);
    tween::delayedCall(1, {this, &SummaryPanel::startCounting});
}

void SummaryPanel::setBonus(int bonus) {
    _bonus = bonus;
    _scoreText->setText(withNumber("score", bonus));
}

void SummaryPanel::showStoredStars() {
    constexpr double interval = 0.4;
    const PlayerLevelInfoVO* result = PlayerInfoProxy::instance()->getCurrentLevel();
    const int stars = std::clamp(result ? result->stars : 0, 0, 3);
    // Replaces the start that onInit scheduled for one second, which could otherwise fall among
    // the stars. With 2 stored stars they light at 0.4 and 0.8 seconds, and counting begins at
    // 1.2.
    tween::killDelayedCallsTo({this, &SummaryPanel::startCounting});
    for (int i = 1; i <= stars; ++i)
        tween::delayedCall(i * interval, {this, &SummaryPanel::winStar});
    tween::delayedCall((stars + 1) * interval, {this, &SummaryPanel::startCounting});
}

void SummaryPanel::startCounting() {
    // Winning a star shakes the whole layer, which must not bare the screen's edges.
    background()->updateAllowed = false;
    background()->setWidth(1.5 * background()->width());
    background()->setHeight(1.5 * background()->height());
    background()->setPosition(-30, -30);

    // Clicks count as a skip only from here on, and stopCounting removes the listener again.
    display::classicStage().onMouse.add({this, &SummaryPanel::onStageMouse});
    setBonus(0);
    countTo(_baseScore, 0, Sound::COUNT_SCORE, {this, &SummaryPanel::onBaseScoreCounted});
}

// Animates the score from its present value to the given one. The sound starts only once the delay
// is over, each update can win one star, and the end silences the sound and catches up on stars
// before the next stage is called.
void SummaryPanel::countTo(int score, double delay, std::string_view sound, Callback done) {
    tween::to(*this, COUNT_SECONDS)
        .set(BONUS, score)
        .ease(Ease::linear)
        .delay(delay)
        .onStart(this, [this, sound] { _countSound = Sound::play(sound, audio::ENDLESS); })
        .onUpdate(this, &SummaryPanel::checkStar)
        .then(this, [this, done] {
            stopCountSound();
            Sound::play(Sound::PICKUP_SCARAB);
            winAllReachedStars();  // a long last step may have passed more than one
            done();
        });
}

void SummaryPanel::onBaseScoreCounted() {
    // Without a time bonus the second count and its label are left out.
    if (_timeBonus <= 0) return onAllCounted();
    tween::delayedCall(0.75, {this, &SummaryPanel::countTimeBonus});
}

void SummaryPanel::countTimeBonus() {
    Sound::play(Sound::PICKUP_DIAMOND);
    showTimeBonus();
    // Continues from the base score: with 5000 and a bonus of 1200 the number climbs from 5000 to
    // 6200, and stars can still be won on the way.
    countTo(_baseScore + _timeBonus, 0.5, Sound::COUNT_SCORE_ALT,
            {this, &SummaryPanel::onAllCounted});
}

void SummaryPanel::onAllCounted() {
    // Has to come before the new call is scheduled, since it kills the panel's delayed calls. It
    // also removes the click listener, so that a late click cannot schedule the highscores a
    // second time.
    stopCounting();
    tween::delayedCall(1, {this, &SummaryPanel::showHighscores});
}

void SummaryPanel::onStageMouse(const display::MouseEvent& event) {
    if (event.type == display::MouseEvent::Type::Click) skip();
}

void SummaryPanel::skip() {
    // First, because it would otherwise kill the delayed call made below, and a count still
    // running would overwrite the final score.
    stopCounting();
    setBonus(_baseScore + _timeBonus);
    if (_timeBonus > 0) showTimeBonus();
    winAllReachedStars();
    tween::delayedCall(0.5, {this, &SummaryPanel::showHighscores});
}

void SummaryPanel::stopCounting() {
    display::classicStage().onMouse.removeAllOf(this);
    tween::killTweensOf(this);
    tween::killDelayedCallsOf(this);
    stopCountSound();
}

void SummaryPanel::stopCountSound() {
    if (_countSound) std::exchange(_countSound, nullptr)->stop();
}

void SummaryPanel::showTimeBonus() {
    _timeBonusText->setText(withNumber("time_bonus", _timeBonus));
}

bool SummaryPanel::checkStar() {
    // The count is tested before the lookup, because after the third star it is no longer a valid
    // index. Only the next threshold is compared: with 1000, 2000 and 3000 and a score of 2500,
    // two calls win a star and the third returns false.
    if (_starsWon == std::ssize(_stars) || _bonus < toInt(_starScores[_starsWon])) return false;
    winStar();
    return true;
}

void SummaryPanel::winAllReachedStars() {
    while (checkStar()) {
    }
}

void SummaryPanel::winStar() {
    // Tested here as well, since showStoredStars schedules this method directly, without
    // checkStar.
    if (_starsWon == std::ssize(_stars)) return;
    // Takes the star at the old count and then raises it, so stars lit by showStoredStars are not
    // won again during the count.
    Star& star = *_stars[_starsWon++];
    flashOver(star);
    star.win();
    Sound::play(Sound::RECEIVE_STAR);
    Globals::scene2D()->shakeUI(8, 10);
    if (_starsWon == std::ssize(_stars)) celebrate();
}

void SummaryPanel::celebrate() {
    framework::SoundFX::play("sound_3stars");
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    // The flag is saved together with the gold, so a level pays this bonus once, however often its
    // three stars are shown.
    if (PlayerLevelInfoVO* result = player.getCurrentLevel(); result && !result->got3StarsBonus) {
        result->got3StarsBonus = true;
        player.progression().gold += GameDataProxy::instance()->goldBonus3Stars();
        player.save();
        showGoldBonus();
    }
    flashOver(*_panel, 0.5);
    flashOver(*_panel, 1);
    Globals::scene2D()->shakeUI(8, 40);
}

void SummaryPanel::showGoldBonus() {
    _goldBonus = ui::picture("gold_3stars_bonus");
    Element& gold = *_goldBonus;
    gold.centerPivot();
    ui::pivotContentOnCentre(gold);
    gold.setScale(2);
    gold.setPosition(_panel->width() / 2, 0.4 * _panel->height());
    gold.setTouchable(false);
    _panel->addChild(_goldBonus);

    // The three tweens fill three seconds: the picture shrinks during the first half second,
    // travels to the panel's top throughout, and fades from 2.5 to 3. The flash at 2.2 comes just
    // before the fade.
    tween::to(gold, 3).set(display::Y, 0).ease(Ease::elasticOut);
    tween::to(gold, 0.5)
        .set(display::SCALE_X, 0.8)
        .set(display::SCALE_Y, 0.8)
        .ease(Ease::bounceOut);
    tween::to(gold, 0.5).set(display::ALPHA, 0).ease(Ease::quartOut).delay(2.5);
    flashOver(gold, 2.2);
}

void SummaryPanel::flashOver(Sprite& part, double delay) {
    // The list holds each flash so that dispose can end those still showing.
    _flashes.emplace_back(make<ButtonFlash>(&part))->show(true, delay);
}

void SummaryPanel::showHighscores() {
    Sprite& slider = *_highscorePanel->contentContainer();
    slider.setVisible(true);
    Sound::play(Sound::PANEL_MOVE);
    tween::to(slider, 0.2).set(display::X, 0).ease(Ease::bounceOut);
    // The slide is over after 0.2 seconds. The buttons follow at 0.5 and do not wait for the
    // entries, which are added at 1.
    tween::delayedCall(0.5, {this, &SummaryPanel::showButtons});
    tween::delayedCall(1, {this, [this] { _highscorePanel->addAndShowEntries(); }});
}

void SummaryPanel::showButtons() {
    _buttons->setAlpha(1);
    _buttons->setTouchable(true);
    const auto closeButton = makeCloseButton();
    closeButton->onTap.once({this, [this] { goOn(false); }});
    _panel->addChild(closeButton);
}

void SummaryPanel::goOn(bool playNextLevel) {
    // A second way out must not change where the first one leads.
    if (isLeaving()) return;
    MapModule::setPlayNextLevel(playNextLevel);
    // With 40 levels the last index is 39, and finishing that level leads to the extro instead of
    // the map.
    const int lastIndex = std::ssize(GameDataProxy::instance()->getLevelIDs()) - 1;
    if (PlayerInfoProxy::instance()->currentLevelIndex() == lastIndex) {
        leaveFor(ModuleName::EXTRO, Fader::MODE_LOADING_EXTRO);
    } else {
        leaveFor(ModuleName::MAP);
    }
}

}  // namespace game
