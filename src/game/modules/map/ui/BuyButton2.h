#pragma once

#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/view/ui/Widgets.h"

namespace game {

class Flare;

/// The button of a panel that sells something for gold: a sparkling icon and the price.
class BuyButton2 final : public HudButton {
public:
    /// `icon` names a picture of the interface atlas.
    explicit BuyButton2(std::string_view icon);
    void dispose() override;

    ui::WrappedImage* icon() const { return _icon; }
    /// Centred, and empty at first.
    ui::Text* label() const { return _label; }

private:
    Ref<ui::WrappedImage> _icon;
    Ref<ui::Text> _label;
    Ref<Flare> _flare;
};

}  // namespace game
