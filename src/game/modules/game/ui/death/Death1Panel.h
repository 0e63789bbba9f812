#pragma once

#include "game/modules/game/ui/death/DeathPanel.h"

namespace game {

/// After a death, while lives remain. Both of its buttons lead to the map, one of them with this
/// level chosen again.
class Death1Panel final : public DeathPanel {
public:
    explicit Death1Panel(int reason);
    void dispose() override;

private:
    void showLifes();

    Ref<ui::Text> _lifesText;
};

}  // namespace game
