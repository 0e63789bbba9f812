#pragma once

#include "framework/utils/IRunnable.h"
#include "platform/base/Geometry.h"
#include "platform/tween/Property.h"

#include <optional>

namespace scene {
class Node;
}

namespace game {

/// Jitters a camera about the position it had when the shaker was made. The run list keeps it
/// alive while it shakes, so a caller need not hold it.
class CameraShaker final : public framework::IRunnable {
public:
    explicit CameraShaker(scene::Node& camera);

    /// Without a duration it goes on until it is stopped. A change of screens disposes it.
    void start(double strength = 0.02, std::optional<double> duration = std::nullopt);
    /// Starts from nothing. Unlike `start`, this outlasts a change of screens.
    void fadeIn(double strength, double delay, double duration = 2);
    /// Ends with `stop` when `autoDispose` is set, and otherwise with `dispose`.
    void fadeOut(double delay, double duration = 2, bool autoDispose = false);
    /// Puts the camera back. The shaker can start again.
    void stop();
    void dispose();

    void run(double dt) override;

    /// The largest offset on each axis, in tiles.
    double strength() const { return _strength; }
    void setStrength(double strength) { _strength = strength; }

private:
    Weak<scene::Node> _camera;
    Vec3 _rest;
    double _strength = 0;
};

inline constexpr auto SHAKE_STRENGTH =
    tween::property<&CameraShaker::strength, &CameraShaker::setStrength>;

}  // namespace game
