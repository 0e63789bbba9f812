#pragma once

#include "framework/mvc/core/Command.h"

namespace game {

/// Tells the player that a purchase could not be reported.
class PaymentServerErrorCommand final : public framework::Command<> {
public:
    void execute(framework::NoBody, Object* sender) override;
};

}  // namespace game
