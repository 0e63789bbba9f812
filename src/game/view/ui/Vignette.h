#pragma once

#include "platform/display/Sprite.h"

namespace game {

/// Darkens the four corners of the screen.
class Vignette final : public display::Sprite {
public:
    Vignette();
};

}  // namespace game
