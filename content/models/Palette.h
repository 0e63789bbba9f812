#pragma once

#include "bake/model/Mesh.h"

namespace content {

/// The drawings that board and props wear; a recipe that uses them names this among its sources.
constexpr const char* FACES = "content/models/faces";
constexpr const char* PALETTE = "content/models/Palette.h";

/// The game sinks each tile by 0.1 to 0.3 and walks its figures at height 0.
constexpr float TILE_TOP = 0.1f;

/// Where the level's camera stands in its rig, and how steeply it looks down.
constexpr bake::vec3 CAMERA_POSITION{0, 15.5f, -14.2f};
constexpr float CAMERA_PITCH = 47.506f;

/// Daylight is painted into every solid thing from here, over the player's left shoulder.
constexpr bake::vec3 SKY{-0.4f, 1, -0.3f};

constexpr bake::vec3 GOLD{1, 0.77f, 0.2f};
constexpr bake::vec3 BRONZE{0.66f, 0.41f, 0.16f};
constexpr bake::vec3 LAPIS{0.15f, 0.28f, 0.72f};
constexpr bake::vec3 TURQUOISE{0.13f, 0.76f, 0.7f};
constexpr bake::vec3 CARNELIAN{0.9f, 0.2f, 0.1f};
constexpr bake::vec3 SOOT{0.12f, 0.08f, 0.11f};

}  // namespace content
