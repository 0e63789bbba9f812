#pragma once

#include "content/models/characters/Anatomy.h"

namespace content::characters::pharaoh {

Figure figure();
/// Holds forth, throws his arms wide, and laughs: a loop of about twelve seconds.
Stance orate(float time);

}  // namespace content::characters::pharaoh
