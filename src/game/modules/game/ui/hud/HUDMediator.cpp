/*
 * Lays out the counters and buttons over a level and opens the pause and info panels.
 * Notifications switch the buttons on and off as the player dies, respawns, carries a weight or
 * starts again. Opening a panel takes _hold and blocks the layer, until resumePlay() undoes both
 * or leaveLevel() changes the module. The power-up buttons live in _powerUps for as long as the
 * HUD does, while the column shows only those with a count above zero at the last reset.
 */
#include "game/modules/game/ui/hud/HUDMediator.h"

#include "framework/sound/SoundFX.h"
#include "game/Globals.h"
#include "game/model/FlurryProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/ui/hud/component/CornerButtons.h"
#include "game/modules/game/ui/hud/component/TimedButtons.h"
#include "game/modules/game/ui/hud/component/TopPanelActivators.h"
#include "game/modules/game/ui/hud/component/TopPanelGems.h"
#include "game/modules/game/ui/hud/component/TopPanelScore.h"
#include "game/modules/game/ui/hud/component/TopPanelTimer.h"
#include "game/modules/game/ui/hud/component/Torch2Button.h"
#include "game/modules/game/ui/hud/component/WeightButton.h"
#include "game/modules/game/ui/pause/PausePanel.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/InfoPanel.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/layout/HorizontalLayout.h"
#include "ostrelui3d/layout/VerticalLayout.h"
#include "platform/runtime/PerRun.h"

namespace game {

using ostrelui3d::VerticalLayout;
using ui::Element;
using ui::HAlign;
using ui::VAlign;

namespace {

// Ties a power-up to the word that showMarker() knows it by.
struct Slot {
    PowerUpType type;
    std::string_view marker;
};

/// From the bottom of the column upwards.
constexpr std::array SLOTS{
    Slot{PowerUpType::MUMMY, "mummy"},         Slot{PowerUpType::HOURGLASS, "time"},
    Slot{PowerUpType::CAMOUFLAGE, "bandages"}, Slot{PowerUpType::PROTECTION, "protection"},
    Slot{PowerUpType::TORCHES, "torch"},
};

// Weak, so that it never keeps a HUD alive by itself.
runtime::PerRun<Weak<HUDMediator>> theHud;

void logEvent(const std::string& name, const FlurryProxy::Params& params = {}) {
    FlurryProxy::instance()->logEvent(name, params);
}

}  // namespace

HUDMediator::HUDMediator()
    : Mediator(NAME), _level(LevelProxy::instance()), _layer(make<Element>()) {
    core()->registerMediator(this);
    addCounters();
    addButtons();

    addNotificationListener(Notification::PLAYER_DIED, {this, [this] { enableButtons(false); }});
    addNotificationListener(Notification::PLAYER_RESPAWNED,
                            {this, [this] { enableButtons(true); }});
    addNotificationListener(Notification::WEIGHT_COLLECTED,
                            {this, &HUDMediator::onWeightCollected});
    addNotificationListener(Notification::RESET_LEVEL, {this, &HUDMediator::onResetLevel});
    addNotificationListener(Notification::ENABLE_HUD_BUTTONS, {this, &HUDMediator::enableButtons});

    // Needs the column and the buttons that addButtons() has made.
    initButtons();
    Globals::scene2D()->uiLayer()->addChild(_layer);
    *theHud = this;
}

HUDMediator* HUDMediator::instance() {
    return *theHud;
}

void HUDMediator::dispose() {
    // Another HUD may have registered itself since, and that entry must stay.
    if (*theHud == this) theHud->reset();
    // A fade begun by giveUp() would otherwise still call leaveLevel() on a disposed HUD.
    Fader::instance()->onFadedIn.removeAllOf(this);
    if (const auto panel = _openPanel.lock()) panel->dispose();
    _hold.reset();
    // Buttons that the level does not allow are on no layer.
    for (const auto& [type, button] : _powerUps)
        button->dispose();
    // It is in the column only while a weight is carried, so removing the layer would not always
    // reach it.
    _weightButton->dispose();
    Globals::scene2D()->uiLayer()->removeChild(_layer, true);
    _level.reset();
    Mediator::dispose();
}

void HUDMediator::addCounters() {
    const auto timer = make<TopPanelTimer>();
    const auto row = make<Element>();
    ui::align(*row, HAlign::LEFT, VAlign::TOP);
    ui::fixHeight(*row, timer->height());
    row->setLayout(make<ostrelui3d::HorizontalLayout>(0));
    row->addChild(timer);
    row->addChild(make<TopPanelActivators>());
    row->addChild(make<TopPanelGems>());
    row->addChild(make<TopPanelScore>());
    _layer->addChild(row);
}

void HUDMediator::addButtons() {
    _pauseButton = make<PauseButton>();
    _pauseButton->onTap.add({this, &HUDMediator::showPausePanel});
    _layer->addChild(_pauseButton);

    _infoButton = make<InfoButton>();
    _infoButton->onTap.add({this, &HUDMediator::showInfoPanel});
    // Sits 5 to the right of the pause button's width: a button 80 wide puts it at 85.
    _infoButton->setX(_pauseButton->width() + 5);
    _layer->addChild(_infoButton);

    _column = make<Element>();
    ui::align(*_column, HAlign::RIGHT, VAlign::BOTTOM);
    ui::fixWidth(*_column, _pauseButton->width());
    _column->setLayout(make<VerticalLayout>(-7, 0, HAlign::RIGHT, VerticalLayout::BOTTOM_TO_TOP));
    _layer->addChild(_column);

    _powerUps = {{PowerUpType::MUMMY, make<SmallMummyButton>()},
                 {PowerUpType::HOURGLASS, make<HourGlassButton>()},
                 {PowerUpType::CAMOUFLAGE, make<CamouflageButton>()},
                 {PowerUpType::PROTECTION, make<ProtectionButton>()},
                 {PowerUpType::TORCHES, make<Torch2Button>()}};
    _weightButton = make<WeightButton>();
}

// Runs for a new HUD and for each level reset. The column is emptied first, which also takes out a
// weight button, and refilled in the order of SLOTS, so repeated resets add no button twice.
void HUDMediator::initButtons() {
    _weightButton->stop();
    _column->removeChildren();
    for (const Slot& slot : SLOTS) {
        const int count = _level->currentLevel()->count(slot.type);
        HudButton* powerUp = button(slot.type);
        if (count > 0) _column->addChild(powerUp);
        powerUp->setCount(count);
        // Must follow setCount(), since enabling looks at the count: a timed button with 0 left
        // stays disabled. Its pending end from the attempt before is dropped all the same.
        powerUp->reset();
    }
    _pauseButton->setEnabled(true);
    _infoButton->setEnabled(true);
    ostrelui3d::Ostrel2DUI::updateAtlas();
}

// With true, a button whose counter has run out still stays disabled, because
// HudButton::setEnabled() refuses it.
void HUDMediator::enableButtons(bool value) {
    for (const auto& [type, button] : _powerUps)
        button->setEnabled(value);
    _pauseButton->setEnabled(value);
    _infoButton->setEnabled(value);
}

// A null weight means that none is carried any more. Torches and the weight button exclude each
// other: one is enabled just when the other is out of the column.
void HUDMediator::onWeightCollected(WeightVO* weight) {
    button(PowerUpType::TORCHES)->setEnabled(weight == nullptr);
    if (weight) {
        _column->addChild(_weightButton);
        _weightButton->start();
    } else {
        _column->removeChild(_weightButton);
        _weightButton->stop();
    }
}

void HUDMediator::onResetLevel() {
    initButtons();
    enableButtons(true);
}

// Cuts the list at its commas. For "torch,time" the first round ends at 5 and applies "torch"; the
// second starts at 6, finds no comma, ends at the size, 10, and applies "time"; start is then 11
// and the loop stops. Spaces are not trimmed, so " time" would match no slot.
void HUDMediator::showMarker(std::string_view id) {
    if (id.empty()) return;
    for (std::size_t start = 0; start <= id.size();) {
        const std::size_t end = std::min(id.find(',', start), id.size());
        applyMarker(id.substr(start, end - start));
        start = end + 1;
    }
}

// "clear" goes through every slot, while any other word can match just one. An unknown word moves
// no arrow.
void HUDMediator::applyMarker(std::string_view id) {
    if (id != "clear") framework::SoundFX::play("sound_trampolin4", 0.45);
    for (const Slot& slot : SLOTS) {
        if (id == "clear") button(slot.type)->hideMarker();
        if (id == slot.marker) button(slot.type)->showMarker();
    }
}

void HUDMediator::showPausePanel() {
    // Play that is already paused, by a panel or otherwise, must not get a second panel on top.
    if (Globals::isPaused()) return;
    PlayerInfoProxy::instance()->save();
    _hold = GameModule::instance()->hold(GameModule::Reach::Play);
    const auto panel = make<PausePanel>();
    showPanel(*panel);
    // Comes in addition to the onCancel listener from showPanel(), which is the one that lets play
    // go on.
    panel->onCancel.once([] { logEvent("resumeGame"); });
    panel->onBackToMap.once({this, [this] { giveUp(false); }});
    panel->onReplay.once({this, [this] { giveUp(true); }});
    logEvent("pauseGame");
}

void HUDMediator::showInfoPanel() {
    if (Globals::isPaused()) return;
    _hold = GameModule::instance()->hold(GameModule::Reach::Play);
    showPanel(*make<InfoPanel>());
}

void HUDMediator::showPanel(BasePanel& panel) {
    // Held weakly: dispose() and leaveLevel() can close the panel if it still exists, without
    // prolonging its life.
    _openPanel = &panel;
    _layer->setTouchable(false);
    panel.onCancel.once({this, &HUDMediator::resumePlay});
    panel.open();
}

void HUDMediator::resumePlay() {
    // Should the player have left the window while the panel slid away, the background holds it.
    _hold.reset();
    _layer->setTouchable(true);
}

// Leaving waits until the screen is covered. The listener is added before the fade starts, so that
// it cannot miss the end. Until then the panel stays open and _hold stays taken.
void HUDMediator::giveUp(bool replay) {
    Fader::instance()->onFadedIn.once({this, [this, replay] { leaveLevel(replay); }});
    Fader::instance()->start(0.5, 2, Fader::MODE_LOADING_MAP);
}

void HUDMediator::leaveLevel(bool replay) {
    // Giving up costs a life, for a replay as much as for the way back to the map.
    PlayerInfoProxy::instance()->addLife(-1);
    _hold.reset();
    if (const auto panel = _openPanel.lock()) panel->dispose();
    if (replay) {
        // The index counts from 0, so the first level is logged as 1. This reads _level before the
        // module changes, because dispose() resets it.
        logEvent("replayLevel", {{"level", _level->index + 1}, {"id", _level->currentLevel()->id}});
        // A replay goes by way of the map too, with the level passed along.
        sendNotification(Notification::ACTIVATE_MODULE, {ModuleName::MAP, _level});
    } else {
        sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP);
        logEvent("backToMap");
    }
}

}  // namespace game
