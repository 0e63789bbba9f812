#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

namespace game {

/// The application. It boots as soon as it is on the classic stage:
///
///     display::classicStage().addChild(make<game::Main>());
class Main final : public display::Sprite {
public:
    /// No taller than 5:12, the most that the start screen's sky covers, and no smaller than the
    /// smallest size class laid out at 4:3.
    static constexpr runtime::StageShapes STAGE_SHAPES{.least{427, 320}, .tallest{5, 12}};

    Main();
};

}  // namespace game
