#pragma once

#include "game/view/ui/ModalPanel.h"

namespace game {

class HighscorePanel;

/// What a level asks for, its highscores, and the power-ups to take along.
///
/// Taking one from the stock only reserves it: the stored stock shrinks when it is used in play.
class LevelInfoPanel final : public ModalPanel {
public:
    /// `level` counts from 1. Throws a FormatError for a level text that cannot be read.
    LevelInfoPanel(int level, std::string_view levelData);
    /// Also disposes the level, unless the player has chosen to play it.
    void dispose() override;

    /// With the chosen power-ups in its counts.
    LevelProxy* levelProxy() const { return _levelProxy; }

    /// The panel then stays, untouchable, until it is disposed.
    Signal<> onPlay;
    /// It has slid away, and is about to dispose itself.
    Signal<> onCancel;

private:
    LevelInfoPanel(int level, Ref<LevelProxy> levelProxy);

    Ref<Element> makeGoals() const;
    Ref<Element> makePowerUps();
    void onInit() override;
    double highscoresOffScreen() const;

    void takePowerUp(PowerUpType type);
    void offerPowerUp(PowerUpType type);
    void onPowerUpAdded(const PowerUpGain& gain, Object* sender);
    void showCount(PowerUpType type);
    bool isFull(PowerUpType type) const;
    void restoreInfo();

    void play();
    void cancel();
    void onCancelled();

    Ref<LevelProxy> _levelProxy;
    Ref<HighscorePanel> _highscorePanel;
    PowerUpStock _powerUpsInStock;  // what is not reserved yet
    std::map<PowerUpType, Ref<HudButton>> _powerUps;
    Ref<ui::Text> _info;
    bool _playing = false;
};

}  // namespace game
