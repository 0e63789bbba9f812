/*
 * Declares the figure and the idle stance of one character.
 */
#pragma once

#include "content/models/characters/Anatomy.h"

namespace content::characters::eva {

Figure figure();
Stance idle(float time);

}  // namespace content::characters::eva
