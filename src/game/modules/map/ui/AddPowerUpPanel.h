#pragma once

#include "game/modules/map/ui/GoldOfferPanel.h"

namespace game {

/// Says what a power-up does, and sells one.
class AddPowerUpPanel final : public GoldOfferPanel {
public:
    explicit AddPowerUpPanel(PowerUpType powerUpType);

private:
    void buy() override;

    PowerUpType _powerUpType;
};

}  // namespace game
