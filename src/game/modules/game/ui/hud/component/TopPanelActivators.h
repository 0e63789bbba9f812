#pragma once

#include "game/modules/game/ui/hud/component/TopPanel.h"

namespace game {

class ButtonFlash;

/// The plates pressed, of all that open the exit.
class TopPanelActivators final : public TopPanel {
public:
    TopPanelActivators();
    void dispose() override;

private:
    void show(int triggered);

    int _total;
    Ref<display::TextField> _label;
    Ref<ButtonFlash> _flash;
};

}  // namespace game
