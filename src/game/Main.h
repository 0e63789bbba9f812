#pragma once

#include "platform/display/Sprite.h"

namespace game {

/// The application. It boots as soon as it is on the classic stage:
///
///     display::classicStage().addChild(make<game::Main>());
class Main final : public display::Sprite {
public:
    Main();
};

}  // namespace game
