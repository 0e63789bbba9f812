#pragma once

#include "game/view/ui/BasePanel.h"

namespace game {

/// Links to the pages about the game, its privacy and its terms.
class InfoPanel final : public BasePanel {
public:
    InfoPanel();
};

}  // namespace game
