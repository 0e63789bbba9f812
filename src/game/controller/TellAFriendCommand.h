#pragma once

#include "framework/mvc/core/Command.h"

namespace game {

/// Grants the bonus lives and opens the invitation in the player's mail program.
class TellAFriendCommand final : public framework::Command<> {
public:
    void execute(framework::NoBody, Object* sender) override;
};

}  // namespace game
