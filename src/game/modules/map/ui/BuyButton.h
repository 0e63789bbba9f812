#pragma once

#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/view/ui/Widgets.h"

namespace game {

class Flare;

/// Shows how much gold or how many lives the player has, and offers more.
class BuyButton final : public HudButton {
public:
    /// `icon` names a picture of the interface atlas.
    explicit BuyButton(std::string_view icon);
    void dispose() override;

    /// Makes the icon sparkle.
    void addFlare();

    ui::WrappedImage* icon() const { return _icon; }
    ui::Text* label() const { return _label; }

private:
    Ref<ui::WrappedImage> _icon;
    Ref<ui::Text> _label;
    Ref<Flare> _flare;
};

}  // namespace game
