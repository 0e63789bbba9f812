#pragma once

#include "framework/mvc/core/Command.h"

namespace game {

/// Makes music, effects and ambience follow the progression's two switches.
class ApplySoundSettingsCommand final : public framework::Command<> {
public:
    void execute(framework::NoBody, Object* sender) override;
};

}  // namespace game
