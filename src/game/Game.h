#pragma once

#include "platform/display/Sprite.h"

namespace game {

/// The game's root on the classic display list. It starts the core when it reaches the stage.
class Game final : public display::Sprite {
public:
    Game();

private:
    void boot();
};

}  // namespace game
