#pragma once

#include "framework/mvc/core/Command.h"

namespace game {

struct LifeOrder {
    enum class Type { LIFE, SLOT };

    Type type;
    int gold;
};

/// Buys a life, or a slot with a life in it. The caller has checked that the gold suffices.
class BuyLifeCommand final : public framework::Command<LifeOrder> {
public:
    void execute(LifeOrder order, Object* sender) override;
};

}  // namespace game
