#pragma once

#include "platform/scene/Node.h"

namespace scene {

/// Particles that the GPU works out from the system's time. A new system or a fresh copy plays
/// from time 0; `stop` pauses it and `play` resumes.
class Particles final : public Node {
public:
    /// In seconds.
    double time() const;
    void setTime(double seconds);
    void setCount(int count);
    /// Velocities and gravity ignore the node's rotation and scale.
    void setWorldSpace(bool worldSpace);
    bool isPlaying() const;
};

}  // namespace scene
