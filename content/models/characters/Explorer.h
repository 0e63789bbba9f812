#pragma once

#include "content/models/characters/Anatomy.h"

namespace content::characters::explorer {

extern const Skeleton SKELETON;

Figure figure();

/// At ease, with his chin up for a camera that looks down on him.
Stance standing();
/// Arms and legs flung wide.
Stance startled();

/// The distance of one run cycle: 16 frames at 0.6 frames a tick.
constexpr float RUN_CYCLE = pace::EXPLORER * 16 / 0.6f;

Stance run(float time);
Stance idle(float time);
Stance idleTorch(float time);

/// All that he does in a level.
std::vector<Clip> clips();

}  // namespace content::characters::explorer
