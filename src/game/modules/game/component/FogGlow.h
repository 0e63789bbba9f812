#pragma once

#include "platform/base/Ref.h"

namespace scene {
class Node;
}

namespace game {

class FogLight;

/// The light that a thing on the board cuts into the dynamic fog overlay. Does nothing unless the
/// render preset gives lights to more than the player.
class FogGlow final : public virtual Object {
public:
    /// In pixels. It starts hidden.
    FogGlow(scene::Node* node, double radius, double offsetY = 0);

    void show(bool visible);

private:
    Ref<FogLight> _light;
};

}  // namespace game
