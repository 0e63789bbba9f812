#pragma once

#include "game/modules/game/IGameObject.h"

namespace scene {
class Node;
}

namespace game {

/// Sinks and raises a miniature's spikes or blocker for as long as it lives.
class MapSpikeTrapComponent final : public virtual IGameObject {
public:
    static constexpr double IN_POS_Y = -2;
    static constexpr double OUT_POS_Y = -0.1;

    /// `moveSpeed` is the seconds that rising takes; sinking takes half as long.
    explicit MapSpikeTrapComponent(scene::Node& pivot, double moveSpeed = 0.4);

    void dispose() override;
    void reset() override {}
    void kill(Object* = nullptr) override {}

private:
    /// What the tweens move, and through it the node.
    struct Piv final : virtual Object {
        void apply() const;

        Weak<scene::Node> node;
        double y = 0;
        double scale = 0;
    };

    void retract();
    void extend();

    Ref<Piv> _piv = make<Piv>();
    double _moveSpeed;
    double _inPause;
    double _outPause;
};

}  // namespace game
