#pragma once

#include "game/modules/game/component/FloorWalker.h"
#include "game/modules/game/component/SpinCounter.h"
#include "game/modules/game/component/SteeredPlayer.h"

namespace game {

class VarnSlider;

/// The player who walks freely, in any direction of the analog stick. The camera trails him, and
/// zooms out while it lags.
class PlayerVarnSlider final : public SteeredPlayer {
public:
    using controlsClass = VarnSlider;

    PlayerVarnSlider();

    void jumppad(int dirX, int dirY, int targetTileX, int targetTileY) override;
    void setPos(int x, int z) override;

    const FloorWalker& walker() const { return _walker; }

private:
    void onUpdate() override;
    void onDirection(const StickDirection& direction) override;
    void onTeleportFlight() override;
    void onLanded() override;

    VarnSlider& stick() const;
    bool isSteering() const { return _dirX != 0 || _dirY != 0; }
    void onBegin();
    void onEnd();
    void followWithCamera();
    void move();
    void turnTowardsHeading();
    void endJump();
    void launchMinerva();

    FloorWalker _walker;
    SpinCounter _spins;
    Ref<scene::Node> _cameraPivot;
    double _zoom;
    double _deg = 0;
};

}  // namespace game
