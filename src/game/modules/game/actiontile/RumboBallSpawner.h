#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

namespace game {

class RumboBall;

/// A pedestal that launches its ball at every press. It is `activated` while the ball is out.
class RumboBallSpawner final : public BaseActionTile {
public:
    RumboBallSpawner(scene::MeshBatch& meshBatch, ElementVO& tile);

    void reset() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;

    RumboBall& ball() const { return *_ball; }

private:
    Ref<RumboBall> _ball;
};

}  // namespace game
