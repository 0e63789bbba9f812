#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace scene {
class Particles;
}

namespace game {

/// One place and age of a particle system. Several emitters may share the system.
class BatchedParticleEmitter final : public virtual Object {
public:
    explicit BatchedParticleEmitter(scene::Particles& part);

    /// Ages by `speed`, and draws the system at once.
    void draw();

    Ref<scene::Particles> part;
    double speed = 0;
    double time = 0;
    Vec3 position{0};
};

}  // namespace game
