#pragma once

#include "game/modules/game/actiontile/TurningTile.h"

namespace game {

/// Throws whatever lands on it two cells ahead. It never turns to face a blocked neighbour.
class JumpPad final : public TurningTile {
public:
    JumpPad(scene::MeshBatch& meshBatch, ElementVO& tile);

    void reset() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;

private:
    void turn(int direction) override;
    bool isBlocked(int direction) const;
    void launch(Visitor& visitor);
};

}  // namespace game
