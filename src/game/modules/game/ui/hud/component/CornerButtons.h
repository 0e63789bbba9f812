#pragma once

#include "game/modules/game/ui/hud/component/HudButton.h"

namespace game {

/// In the bottom left corner.
class PauseButton final : public HudButton {
public:
    PauseButton() : HudButton("powerup_pause") {
        setAlignH(ostrelui3d::HAlign::LEFT);
        setAlignV(ostrelui3d::VAlign::BOTTOM);
        setMarginLeft(5);
        setMarginBottom(5);
    }
};

/// On the bottom edge, wherever along it its owner puts it.
class InfoButton final : public HudButton {
public:
    InfoButton() : HudButton("impressum_button") {
        setAlignV(ostrelui3d::VAlign::BOTTOM);
        setMarginBottom(5);
    }
};

}  // namespace game
