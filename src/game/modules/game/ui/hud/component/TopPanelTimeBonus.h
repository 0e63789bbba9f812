#pragma once

#include "game/modules/game/ui/hud/component/TopPanel.h"

namespace framework {
class CountdownTimer;
}

namespace game {

/// The time bonus that the seconds left would earn.
class TopPanelTimeBonus final : public TopPanel {
public:
    TopPanelTimeBonus();
    void dispose() override;

private:
    void show();

    Ref<framework::CountdownTimer> _timer;
    double _pointsPerSecond;
    Ref<display::TextField> _label;
};

}  // namespace game
