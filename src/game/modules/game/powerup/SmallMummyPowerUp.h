#pragma once

#include "framework/mvc/core/Command.h"

namespace game {

/// Puts a decoy on the player's tile, when its body is true.
class SmallMummyPowerUp final : public framework::Command<bool> {
public:
    void execute(bool active, Object* sender) override;
};

}  // namespace game
