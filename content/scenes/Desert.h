#pragma once

#include "content/scenes/Stage.h"

/// The landscape of the start scene. Its light is painted in, so it takes none from the game.
namespace content::scenes::desert {

/// Warms the faces that the low sun reaches, and turns the others violet.
Mesh& sunlit(Mesh& mesh);

/// The sky, and the dunes and pyramids before it.
Node distance();
/// The sand underfoot, with the shadows that `things` throw on it.
Node ground(const Mesh& things);
/// The node "palm", swaying once in that many frames.
Node palm(int frames);

}  // namespace content::scenes::desert
