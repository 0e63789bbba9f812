#pragma once

#include "platform/display/Sprite.h"

namespace ostrelui3d {

/// The sprite inside an Element that holds its children.
class Container final : public display::Sprite {};

}  // namespace ostrelui3d
