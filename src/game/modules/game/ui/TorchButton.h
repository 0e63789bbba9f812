#pragma once

#include "framework/mvc/core/Notifier.h"
#include "framework/utils/IRunnable.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace ostrel {
class Button;
}
namespace scene {
class Node;
}

namespace game {

class ElementVO;
class FogLight;

/// Another way to throw the torch than the HUD's: press the button, drag it over the board to aim,
/// and let go. Make it while a level runs, keep it, and add its component to `OstrelUI::root`.
class TorchButton final : public framework::Notifier, public framework::IRunnable {
public:
    TorchButton();
    void dispose();

    ostrel::Button* component() const { return _component; }

    void run(double dt) override;

private:
    /// Where a throw would come down: there is no tile over a gap.
    struct Landing {
        const ElementVO* tile;
    };

    void onPress();
    void onRelease();
    void stopAiming();
    /// Nothing when the target is out of range, or something blocks the way.
    std::optional<Landing> findLanding(Vec3 from, Vec3 target) const;

    Ref<ostrel::Button> _component;
    Ref<scene::Node> _aimingPoint;
    Ref<scene::Node> _marker;
    Ref<FogLight> _fogLight;
    Point _restPosition{0};
    double _radius = 0;
    bool _aiming = false;
    bool _canThrow = false;
};

}  // namespace game
