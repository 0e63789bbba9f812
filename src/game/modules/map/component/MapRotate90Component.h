#pragma once

#include "game/modules/game/IGameObject.h"

namespace scene {
class Node;
}

namespace game {

class RotationComponent;

/// Turns a miniature's jump pad or bird trap by quarters, always the same way.
class MapRotate90Component final : public virtual IGameObject {
public:
    explicit MapRotate90Component(scene::Node& pivot);

    void dispose() override;
    void reset() override {}
    void kill(Object* = nullptr) override {}

private:
    void turn();

    Ref<RotationComponent> _rotation;
    int _step;  // +1 or -1
    double _interval;
    int _direction;
};

}  // namespace game
