#pragma once

#include "game/modules/game/ui/hud/component/TopPanel.h"

namespace game {

class Blinker;

/// The score, which blinks while Eva steals from it.
class TopPanelScore final : public TopPanel {
public:
    TopPanelScore();
    void dispose() override;

private:
    void show(int score);
    void onStealScore(bool stealing);

    Ref<display::TextField> _label;
    Ref<Blinker> _blinker;
};

}  // namespace game
