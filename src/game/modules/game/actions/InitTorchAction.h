#pragma once

#include "framework/mvc/core/AdvancedCommand.h"
#include "framework/utils/AdvancedDictionary.h"
#include "platform/base/Geometry.h"

namespace display {
struct MouseEvent;
}
namespace scene {
class MeshBatch;
}

namespace game {

class ElementVO;

/// Marks the tiles that the torch in the player's hand can reach, and waits for a tap on one.
class InitTorchAction final : public framework::AdvancedCommand<> {
public:
    void execute(framework::NoBody, Object* sender) override;
    void dispose() override;

private:
    void markAlong(const ElementVO& from, double angle);
    void onMouse(const display::MouseEvent& event);
    bool isInReach(Vec3 target) const;

    framework::AdvancedDictionary<std::string, Weak<ElementVO>> _validTiles;  // by "x_y"
    Weak<scene::MeshBatch> _batch;
    double _radius = 0;
};

}  // namespace game
