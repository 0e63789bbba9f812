#pragma once

#include "framework/mvc/core/Mediator.h"
#include "game/model/vo/PowerUpType.h"
#include "game/modules/game/Hold.h"

#include <map>

namespace ostrelui3d {
class Element;
}

namespace game {

class BasePanel;
class HudButton;
class LevelProxy;
class WeightButton;
class WeightVO;

/// The counters and buttons over a running level, and the panels that those open.
class HUDMediator final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "HUDMediator";

    /// For the current `LevelProxy`. The level's countdown must be running. The activator and score
    /// counters wait for their first notifications.
    HUDMediator();
    /// Null outside a level.
    static HUDMediator* instance();
    void dispose() override;

    /// Points arrows at power-up buttons: any of "torch", "mummy", "protection", "time" and
    /// "bandages", separated by commas. "clear" takes all arrows away.
    void showMarker(std::string_view id);

    ostrelui3d::Element* layer() const { return _layer; }
    /// Whether or not the level allows that power-up.
    HudButton* button(PowerUpType type) const { return _powerUps.at(type); }

private:
    void addCounters();
    void addButtons();
    void initButtons();
    void enableButtons(bool value);
    void onWeightCollected(WeightVO* weight);
    void onResetLevel();
    void applyMarker(std::string_view id);

    void showPausePanel();
    void showInfoPanel();
    void showPanel(BasePanel& panel);
    void resumePlay();
    void giveUp(bool replay);
    void leaveLevel(bool replay);

    Ref<LevelProxy> _level;
    Ref<ostrelui3d::Element> _layer;
    Ref<ostrelui3d::Element> _column;
    Ref<HudButton> _pauseButton;
    Ref<HudButton> _infoButton;
    std::map<PowerUpType, Ref<HudButton>> _powerUps;
    Ref<WeightButton> _weightButton;
    Weak<BasePanel> _openPanel;
    Hold _hold;  // from a panel's opening until the level goes on or is left
};

}  // namespace game
