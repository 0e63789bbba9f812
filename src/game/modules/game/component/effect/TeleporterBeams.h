#pragma once

#include "framework/utils/IRunnable.h"
#include "game/modules/game/IGameObject.h"
#include "platform/scene/Node.h"

#include <string_view>

namespace game {

/// The pulsing glow of a teleporter, which places it in the batch `NAME` and takes it out again.
class TeleporterBeams final : public scene::Node,
                              public virtual IGameObject,
                              public framework::IRunnable {
public:
    static constexpr std::string_view NAME = "TeleporterBeams";

    TeleporterBeams();

    /// Spins it, should anyone put it on the run list.
    void run(double dt) override { rotateY(rot * dt); }
    void dispose() override;
    void reset() override {}
    void kill(Object* = nullptr) override {}

    double rot;  ///< degrees a frame
};

}  // namespace game
