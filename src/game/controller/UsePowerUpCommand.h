#pragma once

#include "framework/mvc/core/Command.h"
#include "game/model/vo/PowerUpType.h"

namespace game {

/// Spends one power-up of the current level: the free ones first, then the stock. It leaves saving
/// to whatever saves next.
class UsePowerUpCommand final : public framework::Command<PowerUpType> {
public:
    void execute(PowerUpType type, Object* sender) override;
};

}  // namespace game
