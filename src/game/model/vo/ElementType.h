#pragma once

namespace game {

/// The kinds of tile (the first two) and of extra. The numbers are those of the game data.
enum class ElementType { ACTION = 0, SCENERY = 1, TREASURE = 2, WEIGHT = 3, NPC = 4, TORCH = 5 };

}  // namespace game
