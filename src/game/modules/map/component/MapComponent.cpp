/*
 * Runs the map screen from its construction to the start of a level. The constructor puts up the
 * resource row, the options and the stock row, subscribes to the game's notifications, and leaves
 * the 3D map to a delayed call, so _map stays null until then. A tapped island leads through
 * onLevelSelected to either the panel for no lives or the level's info panel. From the latter,
 * cancelling goes back to the map by way of endSelection, while playing fades the screen out and
 * ends in enterLevel. Input is off while a panel is open, and each way back has to turn it on
 * again.
 */
#include "game/modules/map/component/MapComponent.h"

#include "framework/utils/NumberUtilities.h"
#include "game/Globals.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/ui/death/Death2Panel.h"
#include "game/modules/map/MapModule.h"
#include "game/modules/map/component/LevelThumb3D.h"
#include "game/modules/map/component/Map3D.h"
#include "game/modules/map/ui/BuyButton.h"
#include "game/modules/map/ui/BuyPlayerPanel.h"
#include "game/modules/map/ui/ChangeNamePanel.h"
#include "game/modules/map/ui/LevelInfoPanel.h"
#include "game/modules/map/ui/PowerUpStockRow.h"
#include "game/modules/map/ui/ShopPanel.h"
#include "game/sound/AmbientRumble.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/InfoPanel.h"
#include "game/view/ui/OptionButtons.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/layout/HorizontalLayout.h"
#include "platform/runtime/System.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using framework::NumberUtilities;
using ostrelui3d::HorizontalLayout;
using ostrelui3d::Ostrel2DUI;

// In pixels.
constexpr int OPTIONS_MARGIN = 15;
constexpr int OPTIONS_SPACING = 5;

PlayerInfoProxy& player() {
    return *PlayerInfoProxy::instance();
}

}  // namespace

MapComponent::MapComponent(const LevelProxy* data) : _stock(make<PowerUpStockRow>()) {
    // The index is copied, so nothing of data is needed once the constructor has returned.
    if (data) _replayIndex = data->index;
    addChild(_stock);
    showStock(std::nullopt);
    addResources();
    addOptions();

    using Self = MapComponent;
    _subscriptions.add(Notification::GOLD_UPDATED, {this, &Self::showGold});
    _subscriptions.add(Notification::POWER_UPS_UPDATED, {this, &Self::showStock});
    _subscriptions.add(Notification::LIFES_UPDATED, {this, &Self::showLifes});
    _subscriptions.add(Notification::LIFE_REFILL, {this, &Self::showLifes});
    _subscriptions.add(Notification::PLAYER_NAME_UPDATED, {this, &Self::removeNameButton});
    _subscriptions.add(Notification::ADD_STOCK_ITEMS_TO, {this, &Self::moveStockTo});
    showLifes();
    // dispose kills this call by its target, so a screen closed within the half second never makes
    // a map.
    tween::delayedCall(0.5, {this, &Self::createMap});
}

void MapComponent::dispose() {
    if (_disposed) return;
    // Element::dispose may release the last outside reference to this screen, and the code below
    // still uses its members. The local reference keeps it alive until the method returns.
    const Ref<MapComponent> self = this;
    Element::dispose();
    AmbientRumble::instance()->stop();
    if (_map) _map->dispose();

    const Element& layer = *Globals::scene2D()->uiLayer();
    // Iterates over a copy, because disposing a panel may take it out of the layer and so change
    // the list during the loop.
    for (const auto& child : std::vector(layer.elements().begin(), layer.elements().end())) {
        if (dynamic_cast<ModalPanel*>(child.get())) child->dispose();
    }
    _levelInfo.reset();

    tween::killTweensOf(_options);
    tween::killDelayedCallsOf(this);
    // The fader and the refill timer are shared and outlive this screen, so handlers left on them
    // would call into a disposed object.
    Fader::instance()->onFadedIn.removeAllOf(this);
    player().refillTimer()->onTimer.removeAllOf(this);
    _subscriptions.clear();
}

template <class Panel>
void MapComponent::openPanel() {
    // Two fingers may leave two buttons in the same frame.
    if (!touchable()) return;
    // Input goes off before the panel is made, so a second tap in the same frame already fails the
    // check above. Here only the panel's onCancel turns it on again.
    setInputEnabled(false);
    const auto panel = make<Panel>();
    panel->onCancel.once({this, [this] { setInputEnabled(true); }});
    panel->open();
}

void MapComponent::setInputEnabled(bool enabled) {
    setTouchable(enabled);
    // The 3D map takes its input apart from the 2D elements, so both are switched together. The
    // map may not exist yet.
    if (_map) _map->setMouseEnabled(enabled);
}

void MapComponent::addResources() {
    _goldButton = make<BuyButton>("gold_icon");
    _goldButton->onTap.add({this, &MapComponent::openPanel<ShopPanel>});
    _goldButton->addFlare();
    // A change of 0 fills in the label without the flash that a gain sets off.
    showGold(0);

    _refillText = ui::label("", 52, 0xF9F455);
    _refillText->setTextFilters(Styles::smallTextFilters());
    ui::centreAt(*_refillText, 0.15);
    _refillPanel = ui::picture("timer_panel");
    _refillPanel->addChild(_refillText);
    ui::placeAt(*_refillPanel, 0.12, 0.68);

    _lifesButton = make<BuyButton>("head_icon");
    _lifesButton->onTap.add({this, &MapComponent::openPanel<BuyPlayerPanel>});
    // Inserted at index 1 instead of appended, so that the button's label still comes after it in
    // the child list.
    _lifesButton->addChildAt(_refillPanel, 1);

    const auto row = make<Element>();
    row->setLayout(make<HorizontalLayout>(0));
    ui::align(*row, ui::HAlign::LEFT, ui::VAlign::TOP);
    // A desktop's units are too small to keep anything off the edge.
    const int margin =
        std::max(Ostrel2DUI::getPixelSizeFromUnits(0.2), toInt(16 * Ostrel2DUI::customScaleFac()));
    // The larger of two distances wins: 0.2 units in pixels, or 16 pixels times the scale factor.
    // At a factor of 2 the margin is therefore never below 32.
    row->setMarginLeft(margin);
    row->setMarginTop(margin);
    ui::fixHeight(*row, _lifesButton->height());
    row->addChild(_goldButton);
    row->addChild(_lifesButton);
    addChild(row);
}

void MapComponent::addOptions() {
    const auto style = make<ostrelui3d::DefaultButtonStyle>();
    style->setUpState(ui::texture("options_main"));
    style->setDownState(ui::texture("options_main_selected"));
    const auto toggle = make<ui::Button>(style);
    toggle->setIsToggle(true);
    toggle->setPosition(OPTIONS_MARGIN, Globals::stageHeight() - toggle->height() - OPTIONS_MARGIN);
    toggle->onTap.add({this, &MapComponent::slideOptions});
    addChild(toggle);

    _options = make<Element>();
    _options->setLayout(make<HorizontalLayout>(OPTIONS_SPACING));
    ui::fixHeight(*_options, toggle->height());
    // The bar starts with its top at the stage height, just below the visible area, and
    // slideOptions brings it up. With a toggle 100 pixels wide its x is 15 + 100 + 5 = 120.
    _options->setPosition(toggle->x() + toggle->width() + OPTIONS_SPACING, Globals::stageHeight());
    _options->addChild(make<MusicOptionButton>());
    _options->addChild(make<SoundOptionButton>());
    if (!player().progression().nameChanged) {
        _nameButton = make<PlayerNameOptionButton>();
        _nameButton->onTap.add([] { Sound::play(Sound::EVA_STEP2); });
        _nameButton->onTap.add({this, &MapComponent::openPanel<ChangeNamePanel>});
        _options->addChild(_nameButton);
    }
    _options->addChild(make<CreditsOptionButton>());
    addChild(_options);

    const auto imprint = make<ImprintOptionButton>();
    imprint->onTap.add({this, &MapComponent::openPanel<InfoPanel>});
    addChild(imprint);
}

void MapComponent::createMap() {
    // A level to replay overrides the flag that playLevel stored, so the map is then never told
    // that the last level was new.
    _map = make<Map3D>(!_replayIndex && MapModule::lastPlayedLevelIsNew());
    _map->onLevelSelected.add({this, &MapComponent::onLevelSelected});
    _map->onReady.once({this, &MapComponent::onMapReady});
}

void MapComponent::onMapReady() {
    const auto shaker = make<CameraShaker>(Globals::scene3D()->camera());
    shaker->start(0.04);
    shaker->fadeOut(4, 1, true);
    AmbientRumble::instance()->start(20, 30);
    Fader::instance()->fadeOut(0.5, 3);

    if (!_replayIndex) return;
    // This path skips onLevelSelected, so _levelThumbSelected stays false. Both methods turn the
    // input off themselves.
    player().lifes() > 0 ? showLevelInfo(*_replayIndex) : showNoLifes();
}

void MapComponent::showGold(int change) {
    _goldButton->label()->setText(NumberUtilities::format(player().progression().gold));
    if (change > 0) _goldButton->showFlash(0.5);
}

void MapComponent::showLifes() {
    const PlayerProgressionVO& progression = player().progression();
    _lifesButton->label()->setText(NumberUtilities::format(progression.lifes) + "/" +
                                   NumberUtilities::format(progression.slots));
    _lifesButton->showFlash(0.5);

    framework::CountdownTimer& timer = *player().refillTimer();
    // With 3 lives in 5 slots the panel shows and follows the timer; at 5 of 5 it hides and lets
    // go of the timer. The time itself is written by showRefillTime whenever the timer fires.
    const bool refilling = progression.lifes < progression.slots;
    _refillPanel->setVisible(refilling);
    if (!refilling) return timer.onTimer.remove({this, &MapComponent::showRefillTime});
    timer.onTimer.add({this, &MapComponent::showRefillTime});
}

void MapComponent::showRefillTime() {
    _refillText->setText(player().refillTimer()->currentTimeString());
}

void MapComponent::showStock(const std::optional<PowerUpStock>& stock) {
    // Without a stock in the notification, the stored one is shown.
    _stock->show(stock ? *stock : PowerUpStockRow::storedStock());
}

void MapComponent::moveStockTo(Element* target) {
    // The row is a single object that moves between this screen and other elements, so it leaves
    // its present parent before it joins the next.
    if (_stock->parent()) _stock->parent()->removeChild(_stock);
    target->addChild(_stock);
}

void MapComponent::slideOptions(ui::Button* toggle) {
    Sound::play(Sound::MENU_NAVIGATION);
    const bool shown = toggle->selected();
    // While the bar is out of view, or on its way there, its buttons take no touches.
    _options->setTouchable(shown);
    tween::to(*_options, 0.3)
        .set(display::Y, shown ? toggle->y() : Globals::stageHeight())
        .ease(shown ? Ease::bounceOut : Ease::bounceIn);
}

void MapComponent::removeNameButton() {
    // The field is emptied as the button leaves the bar, so no reference to it stays behind here.
    _options->removeChild(std::exchange(_nameButton, nullptr), true);
}

void MapComponent::onLevelSelected(LevelThumb3D* thumb) {
    // The flag blocks a second island during the second before the info panel opens, and until
    // endSelection clears it.
    if (_levelThumbSelected || !touchable()) return;
    _levelThumbSelected = true;
    Sound::play(Sound::SELECT_LEVEL);
    setInputEnabled(false);
    thumb->flash(0.1);
    _map->zoomIn(&thumb->center());

    if (player().lifes() == 0) return showNoLifes();
    // The index is captured by value, so the delayed call does not depend on the thumb. The wait
    // leaves time for the zoom to be seen.
    tween::delayedCall(1, {this, [this, index = thumb->index()] { showLevelInfo(index); }});
}

void MapComponent::showNoLifes() {
    setInputEnabled(false);
    const auto panel = make<Death2Panel>(Death2Panel::REASON_NO_LIFES);
    panel->onClose.once({this, &MapComponent::endSelection});
    panel->open();
}

void MapComponent::endSelection() {
    // A panel's close signal may arrive when the screen has already been disposed; input and map
    // must then be left alone.
    if (_disposed) return;
    _levelThumbSelected = false;
    setInputEnabled(true);
    if (_map) _map->zoomOut();
}

void MapComponent::showLevelInfo(int index) {
    setInputEnabled(false);
    try {
        const auto text = GameDataProxy::instance()->getLevelDataByIndex(index, 0);
        // Indices count from 0 and the panel's numbers from 1, so index 0 opens as level 1. A
        // level text that raises a FormatError ends in a fatal error instead of a panel.
        _levelInfo = make<LevelInfoPanel>(index + 1, text);
    } catch (const FormatError& error) {
        return runtime::fatal(error.what());
    }
    _levelInfo->onPlay.once({this, [this, index] { playLevel(index); }});
    _levelInfo->onCancel.once({this, &MapComponent::onLevelInfoCancelled});
    _levelInfo->open();
}

void MapComponent::onLevelInfoCancelled() {
    // The stock row may be sitting in the panel, so it is brought back before the panel is
    // released.
    moveStockTo(this);
    _levelInfo.reset();
    endSelection();
}

void MapComponent::playLevel(int index) {
    GameModule::setUseProgression(true);
    // Played levels fill the indices from 0 upwards: after three of them, index 3 is the new one,
    // while 0 to 2 are repeats.
    MapModule::setLastPlayedLevelIsNew(index == std::ssize(player().getPlayedLevels()));
    player().setCurrentLevelIndex(index);

    // The handler is attached before the fade starts, so its end cannot be missed. Disposing the
    // screen removes both this handler and the delayed call that it makes.
    Fader::instance()->onFadedIn.once(
        {this, [this] { tween::delayedCall(2, {this, &MapComponent::enterLevel}); }});
    Fader::instance()->fadeIn(0.5, Fader::MODE_LOADING_LEVEL);
}

// This ends the screen, and the panel with it.
void MapComponent::enterLevel() {
    // _levelInfo has to be alive here, since the level handed to the game module comes from it.
    // Only cancelling or disposing resets it.
    framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE,
                                                     {ModuleName::GAME, _levelInfo->levelProxy()});
}

}  // namespace game
