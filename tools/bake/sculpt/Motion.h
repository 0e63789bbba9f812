#pragma once

#include "bake/sculpt/Skeleton.h"

namespace bake::sculpt {

/// The stance at each moment of a clip, from 0 to 1. A loop gives the same at both ends.
using Motion = std::function<Stance(float time)>;

/// A range of frames that the game plays by name. Both ends belong to it.
struct Clip {
    std::string name;
    int first = 0;
    int last = 0;
    Motion motion;
    bool loops = true;
};

/// The stance at every frame from 0 to the end of the last clip. Throws for a loop that would jump.
std::vector<Stance> perform(const std::vector<Clip>& clips);

Stance mix(const Stance& from, const Stance& to, float share);

struct Key {
    float time;
    Stance stance;
};

/// Eases from one key pose to the next. The keys are in order of time.
Stance between(const std::vector<Key>& keys, float time);

/// A sine that goes round `cycles` times in a clip, and trails by `lag` of one round.
float wave(float time, float cycles = 1, float lag = 0);
/// Rises from 0 at `from` to 1 over `ease`, and is back at 0 at `to`.
float during(float time, float from, float to, float ease);
/// A swing that starts at `from` and dies away, for things that follow through.
float wobble(float time, float from, float length, float swings = 2);

struct Gait {
    float distance;  ///< how far the game moves the figure during one step of each foot
    float contact;   ///< the share of that time that a foot is down; below a half it is a run
    float lift;
};

/// Places the feet so that the one on the ground stands still in the world. The right foot is
/// under the body at phase 0, and the left at phase 0.5.
void stride(Stance& stance, const Gait& gait, float phase);

}  // namespace bake::sculpt
