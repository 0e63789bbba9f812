#pragma once

#include "game/modules/game/ui/hud/component/HudButton.h"

namespace game {

/// Puts down the weight that the player carries, unless one lies on his tile already.
class WeightButton final : public HudButton {
public:
    WeightButton();

    /// Flashes every second, beginning in two.
    void start() { startFlashing(2, 1); }
    void stop() { stopFlashing(); }

private:
    void onTapped() override;
};

}  // namespace game
