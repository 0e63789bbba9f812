#pragma once

#include "platform/scene/Node.h"

namespace scene {

/// Linear keys for one part of a pose. The first and the last hold beyond the ends.
struct Keys {
    std::vector<glm::vec4> values;  ///< rotations as x, y, z, w
    /// Ascending, one for each value. Left empty when the keys fall on frames 0, 1, 2...
    std::vector<float> frames;
};

/// The animation of one node, shared by all its copies. A part without keys is left to the game.
class Track final : public virtual Object {
public:
    double lastFrame() const;
    void sample(double frame, Pose& pose) const;

    Keys position;
    Keys rotation;
    Keys scale;
};

}  // namespace scene
