#pragma once

#include "platform/display/Sprite.h"

namespace game {

/// The credits, over the whole screen. It lies on the classic display list, whose text understands
/// markup. `make<CreditsPanel>()` is all it takes: it shows itself, and goes at the next click.
class CreditsPanel final : public display::Sprite {
public:
    CreditsPanel();

private:
    void onStageMouse(const display::MouseEvent& event);
};

}  // namespace game
