#pragma once

#include "game/modules/game/actiontile/SwitchedTile.h"

namespace game {

/// A flap in the floor, open while `activated`. Only entering it makes anyone fall.
class TrapDoor final : public SwitchedTile {
public:
    TrapDoor(scene::MeshBatch& meshBatch, ElementVO& tile);

    void reset() override;

    /// The flap's angle: 0 is shut, -90 open.
    double rotZ() const { return _rotZ; }
    void setRotZ(double degrees);

private:
    void applyState() override;
    double restingAngle() const { return _activated ? -90 : 0; }

    Ref<scene::Node> _pivot;
    double _rotZ = 0;
};

}  // namespace game
