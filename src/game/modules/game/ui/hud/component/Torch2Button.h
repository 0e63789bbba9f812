#pragma once

#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/view/ui/Subscriptions.h"

namespace game {

/// One tap takes a torch in hand and another puts it away. Only a throw uses one up.
class Torch2Button final : public HudButton {
public:
    Torch2Button();
    void dispose() override;
    void reset() override;

    bool selected() const { return _selected; }
    /// Only tints the picture.
    void setSelected(bool selected);
    /// Ends the flashing.
    void stop() { stopFlashing(); }

private:
    void onTapped() override;
    void takeTorch();
    void putTorchAway();
    void onThrowTorch();
    void onEndTorch();

    Subscriptions _subscriptions;  // while he holds a torch
    bool _selected = false;
};

}  // namespace game
