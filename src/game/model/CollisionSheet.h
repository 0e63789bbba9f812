#pragma once

#include "platform/display/BitmapData.h"

#include <vector>

namespace game {

/// The 50 cells of the collision sheet, read in rows from its top left. Whatever would lie outside
/// the picture is wall.
std::vector<Ref<display::BitmapData>> cutCollisionCells(const display::BitmapData& sheet);

}  // namespace game
