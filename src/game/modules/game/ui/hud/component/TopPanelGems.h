#pragma once

#include "game/modules/game/ui/hud/component/TopPanel.h"
#include "ostrelui3d/element/Text.h"

namespace game {

class ButtonFlash;

/// The treasures collected, until there are enough for the time bonus. Then it announces that.
class TopPanelGems final : public TopPanel {
public:
    TopPanelGems();
    void dispose() override;

private:
    void onTreasureCollected(int collected);
    void show(int collected);
    void announceTimeBonus();

    int _goal;
    Ref<ostrelui3d::Text> _label;
    Ref<ButtonFlash> _flash;
};

}  // namespace game
