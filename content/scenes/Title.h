#pragma once

#include "content/scenes/Stage.h"

namespace content::scenes {

/// The folder of the drawing that the title is cut from, and the font it needs.
constexpr const char* SHARED_DRAWINGS = "content/pictures/shared";
constexpr const char* LETTERING = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";

/// The game's logo as a thick gilded sign that faces -z.
Node title(const Job& job, float width);

}  // namespace content::scenes
