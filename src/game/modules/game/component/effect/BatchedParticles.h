#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace game {

class BatchedParticleEmitter;

/// Draws several emitters in one pass, in the order they were added.
class BatchedParticles final : public virtual Object {
public:
    BatchedParticles();

    /// The one made last, until it is disposed.
    static BatchedParticles* instance();

    void addEmitter(BatchedParticleEmitter& emitter);
    void removeEmitter(BatchedParticleEmitter& emitter);
    void draw();
    void dispose();

private:
    std::vector<Ref<BatchedParticleEmitter>> _emitters;
};

}  // namespace game
