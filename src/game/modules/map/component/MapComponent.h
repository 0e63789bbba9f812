#pragma once

#include "game/view/ui/Subscriptions.h"
#include "game/view/ui/Widgets.h"

namespace game {

class BasePanel;
class BuyButton;
class LevelInfoPanel;
class LevelThumb3D;
class Map3D;
class PowerUpStockRow;

/// The map screen: the 3D map, the player's gold, lives and stock above it, the options below, and
/// the way from a tapped island to its level.
class MapComponent final : public ostrelui3d::Element {
public:
    /// With a level, its info panel opens as soon as the map is ready.
    explicit MapComponent(const LevelProxy* data);
    /// Also closes whatever panels are open.
    void dispose() override;

    /// `index` counts from 0.
    void showLevelInfo(int index);

    /// Null for the first half second.
    Map3D* map() const { return _map; }

private:
    void addResources();
    void addOptions();
    void createMap();
    void onMapReady();

    void showGold(int change);
    void showLifes();
    void showRefillTime();
    void showStock(const std::optional<PowerUpStock>& stock);
    void moveStockTo(Element* target);
    void slideOptions(ui::Button* toggle);
    void removeNameButton();

    void onLevelSelected(LevelThumb3D* thumb);
    void showNoLifes();
    void endSelection();
    void onLevelInfoCancelled();
    void playLevel(int index);
    void enterLevel();

    template <class Panel>
    void openPanel();
    void setInputEnabled(bool enabled);

    std::optional<int> _replayIndex;
    Ref<Map3D> _map;
    Ref<PowerUpStockRow> _stock;
    Ref<BuyButton> _goldButton;
    Ref<BuyButton> _lifesButton;
    Ref<Element> _refillPanel;
    Ref<ui::Text> _refillText;
    Ref<Element> _options;
    Ref<ui::Button> _nameButton;  // until the name has been changed
    Ref<LevelInfoPanel> _levelInfo;
    bool _levelThumbSelected = false;  // until the panel that it led to has closed
    Subscriptions _subscriptions;
};

}  // namespace game
