#pragma once

#include "platform/base/Ref.h"

namespace scene {
class Node;
}

namespace game {

class AreaSoundLoop;

/// The flames, glow and crackle of a burning mummy.
class Blaze {
public:
    /// The victim must outlive it.
    explicit Blaze(scene::Node& victim);

    void light(double flameHeight);
    /// Once a frame while it burns.
    void flicker(double glowHeight);
    void putOut();
    void dispose();

private:
    scene::Node& _victim;
    Ref<scene::Node> _fire;
    Ref<scene::Node> _glow;
    Ref<AreaSoundLoop> _crackle;
};

}  // namespace game
