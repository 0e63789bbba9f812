/*
 * Offers the Anubis figure and its idle stance to other code.
 */
#pragma once

#include "content/models/characters/Anatomy.h"

namespace content::characters::anubis {

Figure figure();
Stance idle(float time);

}  // namespace content::characters::anubis
