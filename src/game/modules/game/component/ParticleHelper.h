#pragma once

#include "platform/scene/Node.h"

namespace game {

/// Shows one particle effect for a while and then removes itself, at the latest when the screen
/// changes.
class ParticleHelper final : public scene::Node {
public:
    ParticleHelper();

    /// Puts an effect at a place in the running level.
    static Ref<ParticleHelper> show(Ref<scene::Node> particles, Vec3 position, double duration,
                                    double scale = 1);
    /// The puff of dust and bandages in which something ends.
    static void showBurst(Vec3 position);
    /// The sparkle of something that is teleported.
    static void showSparkle(Vec3 position);

    /// Without a duration above 0 it stays until it is disposed.
    void init(Ref<scene::Node> particles, double duration = -1);
    void dispose() override;
};

}  // namespace game
