#pragma once

#include "framework/mvc/core/Command.h"
#include "game/model/vo/PowerUpType.h"

namespace game {

struct PowerUpOrder {
    PowerUpType type;
    int gold;
};

/// Buys one power-up for the stock. The caller has checked that the gold suffices.
class BuyPowerUpCommand final : public framework::Command<PowerUpOrder> {
public:
    void execute(PowerUpOrder order, Object* sender) override;
};

}  // namespace game
