#pragma once

#include "platform/display/Sprite.h"

namespace display {

/// The root of a 2D tree, as large as the runtime's stage. A touch that hits nothing else hits it.
class Stage final : public Sprite {
public:
    int stageWidth() const;
    int stageHeight() const;
};

/// The classic display list. It hears input at once, and is ticked and drawn by the frame loop, on
/// top of everything else.
Stage& classicStage();

}  // namespace display
