#pragma once

#include "game/modules/map/ui/GoldOfferPanel.h"

namespace game {

/// Sells a life or, when the lives are full, one more slot. The refill waits while it is open.
class BuyPlayerPanel final : public GoldOfferPanel {
public:
    static constexpr std::string_view BUY_LIFE = "life";
    static constexpr std::string_view BUY_SLOT = "slot";

    BuyPlayerPanel();
    void dispose() override;

private:
    void buy() override;
    void closeWhenFull();

    std::string_view _mode;
};

}  // namespace game
