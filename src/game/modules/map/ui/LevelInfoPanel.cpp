/*
 * Presents a level before play and lets the player load it with power-ups. The level object
 * collects the chosen ones in its counts, while `_powerUpsInStock`, a copy of the stored stock,
 * goes down. Taking from the stock and buying both arrive as POWER_UP_ADDED, so one handler
 * updates the level and the button. The panel ends either with play, which leaves the level alive
 * for the listener, or with cancel, which slides both halves away and disposes the level too.
 */
#include "game/modules/map/ui/LevelInfoPanel.h"

#include "game/model/FlurryProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/modules/map/ui/AddPowerUpPanel.h"
#include "game/modules/map/ui/PowerUpStockRow.h"
#include "game/sound/Sound.h"
#include "game/view/ui/HighscorePanel.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/tween/Tween.h"

#include <fmt/format.h>

namespace game {
namespace {

using framework::Core;
using ostrelui3d::Ostrel2DUI;

/// In the order of POWER_UP_LIST.
constexpr std::array POWER_UP_PICTURES{"get_torches", "get_camouflage", "get_mummy",
                                       "get_protection", "get_hourglass"};

Ref<ui::Element> makeTarget(std::string_view picture, int count) {
    const auto target = ui::picture(picture);
    const auto number = ui::label(std::to_string(count), 100);
    // The icon takes the left third.
    ui::align(*number, ui::HAlign::CENTER, ui::VAlign::CENTER);
    // The middle of the free two thirds lies about a sixth of the width to the right of the
    // picture's middle. The margin makes up for that, with 48 for a picture 300 wide.
    number->setMarginLeft(toInt(0.16 * target->width()));
    target->addChild(number);
    return target;
}

}  // namespace

// The level is read before the other constructor starts, so a text that cannot be read throws
// before any part of the panel exists.
LevelInfoPanel::LevelInfoPanel(int level, std::string_view levelData)
    : LevelInfoPanel(level, make<LevelProxy>(std::to_string(level), levelData)) {}

// The highscore panel is told whether the level is among the played ones. With 5 played levels
// that holds for levels 1 to 5, and not for 6.
LevelInfoPanel::LevelInfoPanel(int level, Ref<LevelProxy> levelProxy)
    : ModalPanel("big_panel", {0.12, 0.11, 0.74, 0.77}),
      _levelProxy(std::move(levelProxy)),
      _highscorePanel(make<HighscorePanel>(
          level <= std::ssize(PlayerInfoProxy::instance()->getPlayedLevels()))),
      _powerUpsInStock(PowerUpStockRow::storedStock()),
      _info(ui::label("", 45, Styles::HIGHLIGHT_COLOR)) {
    // The index counts from 0, so level 1 has index 0.
    _levelProxy->index = level - 1;
    standBeside(_highscorePanel);

    const auto closeButton = makeCloseButton();
    closeButton->onTap.once({this, &LevelInfoPanel::cancel});
    _panel->addChild(closeButton);

    const auto playButton = ui::button("play");
    playButton->onTap.once({this, &LevelInfoPanel::play});
    _content->addChild(ui::label(fmt::format("{} {}", ui::caps("level"), level), 144));
    _content->addChild(makeGoals());
    _content->addChild(makePowerUps());
    _content->addChild(playButton);

    FlurryProxy::instance()->logEvent("showLevelInfo", {{"level", level}});
    Ostrel2DUI::updateAtlas();
    // The handler looks up buttons in `_powerUps`, so it is connected only after makePowerUps()
    // has filled the map.
    _subscriptions.add(Notification::POWER_UP_ADDED, {this, &LevelInfoPanel::onPowerUpAdded});
}

void LevelInfoPanel::dispose() {
    if (_disposed) return;
    if (!_playing) _levelProxy->dispose();
    Ostrel2DUI::clearAssets("levelInfo");
    Ostrel2DUI::updateAtlas();
    // The list's slide ends by asking for the highscores, which must not happen after disposal.
    tween::killTweensOf(_highscorePanel->contentContainer());
    onPlay.dispose();
    onCancel.dispose();
    ModalPanel::dispose();
}

Ref<ui::Element> LevelInfoPanel::makeGoals() const {
    return ui::column({ui::label(ui::caps("goal"), 80, Styles::HIGHLIGHT_COLOR),
                       ui::row({makeTarget("target_activators", _levelProxy->activators()),
                                makeTarget("target_gems", _levelProxy->treasuresGoal())})});
}

Ref<ui::Element> LevelInfoPanel::makePowerUps() {
    ui::Children buttons;
    for (const PowerUpType type : POWER_UP_LIST) {
        // The number of buttons made so far is the index of the next picture, so the list and the
        // pictures must keep the same order.
        const auto button = make<HudButton>(POWER_UP_PICTURES[buttons.size()]);
        button->setIgnoreCount(true);
        button->addCounter();
        button->onTap.add({this, [this, type] { takePowerUp(type); }});

        const auto plus = ui::picture("buy_plus_small");
        // showCount() finds the picture by this name when it has to hide it.
        plus->setName("plus");
        ui::align(*plus, ui::HAlign::RIGHT, ui::VAlign::TOP);
        button->addChild(plus);

        // The button must be in the map before showCount() looks it up.
        _powerUps[type] = button;
        buttons.emplace_back(button);
        showCount(type);
    }
    restoreInfo();
    return ui::column({ui::row(buttons), _info});
}

void LevelInfoPanel::onInit() {
    Core::getInstance()->sendNotification(Notification::ADD_STOCK_ITEMS_TO, this, this);
    slideIn(0.4);
    tween::delayedCall(0.2, {this, [] { Sound::play(Sound::PANEL_MOVE); }});

    Sprite& list = *_highscorePanel->contentContainer();
    // The slide waits half a second, so the list has to be out of sight from the start. The
    // entries are requested only once it has arrived.
    list.setX(highscoresOffScreen());
    tween::to(list, 0.3).set(display::X, 0).ease(Ease::bounceOut).delay(0.5).then(this, [this] {
        _highscorePanel->showEntries(_levelProxy->currentLevel()->id);
    });
}

// Gives the x inside the highscore panel that puts the list's right edge at the left border. For a
// panel at 50 that is 200 wide, this is -250.
double LevelInfoPanel::highscoresOffScreen() const {
    return -_highscorePanel->x() - _highscorePanel->width();
}

void LevelInfoPanel::takePowerUp(PowerUpType type) {
    if (!touchable()) return;
    if (_powerUpsInStock[type] <= 0) return offerPowerUp(type);

    // The stock goes down first, so the update sent below carries the new count. Passing `this` as
    // sender lets onPowerUpAdded() tell a reserved power-up from a bought one.
    --_powerUpsInStock[type];
    Core::getInstance()->sendNotification(Notification::POWER_UP_ADDED, {type}, this);
    Core::getInstance()->sendNotification(Notification::POWER_UPS_UPDATED, _powerUpsInStock, this);
    _info->setText(ui::caps("added_from_stock"));
    // A new tap restarts the wait. After taps at 0 and 1 second the hint returns at 2.5 seconds,
    // not at 1.5.
    tween::killDelayedCallsTo({this, &LevelInfoPanel::restoreInfo});
    tween::delayedCall(1.5, {this, &LevelInfoPanel::restoreInfo});
}

void LevelInfoPanel::offerPowerUp(PowerUpType type) {
    const auto offer = make<AddPowerUpPanel>(type);
    offer->onCancel.once({this, [this] { setTouchable(true); }});
    setTouchable(false);
    offer->open();
}

void LevelInfoPanel::onPowerUpAdded(const PowerUpGain& gain, Object* sender) {
    // The level's count rises first, because showCount() reads it from there.
    _levelProxy->currentLevel()->count(gain.type) += gain.amount;
    showCount(gain.type);

    HudButton* button = _powerUps[gain.type];
    if (sender == this) return button->showFlash();
    // It was bought, and the panel that sold it still covers the button.
    button->showFlash(0.5);
    tween::delayedCall(0.5, {button, &HudButton::playClickEffect});
}

void LevelInfoPanel::showCount(PowerUpType type) {
    HudButton& button = *_powerUps[type];
    button.setCount(_levelProxy->currentLevel()->count(type));
    // takePowerUp() does not compare with the maximum, so a full button stops further taking by no
    // longer accepting touch.
    if (!isFull(type)) return;
    button.setTouchable(false);
    button.getChildByName("plus")->setVisible(false);
    button.counter()->setText(ui::caps("full"));
}

bool LevelInfoPanel::isFull(PowerUpType type) const {
    return _levelProxy->currentLevel()->count(type) >=
           GameDataProxy::instance()->getPowerUpMaxValuePerLevel(type);
}

void LevelInfoPanel::restoreInfo() {
    const bool allFull =
        std::ranges::all_of(POWER_UP_LIST, [this](PowerUpType type) { return isFull(type); });
    _info->setText(ui::caps(allFull ? "maximum_power" : "add_power_ups"));
}

void LevelInfoPanel::play() {
    if (!touchable()) return;
    // This is set before the signal, so a listener that disposes the panel at once still keeps the
    // level.
    _playing = true;
    setTouchable(false);
    onPlay.trigger();
}

void LevelInfoPanel::cancel() {
    if (!touchable()) return;
    const auto slideAway = [](Element& part, double x) {
        // The slide-in may still be running, and two tweens would pull at the same x.
        tween::killTweensOf(part.contentContainer());
        tween::to(*part.contentContainer(), 0.5).set(display::X, x).ease(Ease::bounceIn);
    };
    // On a screen 1000 wide, a panel at 400 moves by 600, which puts its left edge at the right
    // border.
    slideAway(*_panel, width() - _panel->x());
    slideAway(*_highscorePanel, highscoresOffScreen());
    fadeOutBackdrop({this, &LevelInfoPanel::onCancelled});
}

void LevelInfoPanel::onCancelled() {
    Core::getInstance()->sendNotification(Notification::POWER_UPS_UPDATED, std::nullopt, this);
    // The signal has to fire before dispose(), which disposes it as well.
    onCancel.trigger();
    dispose();
}

}  // namespace game
