#pragma once

#include "game/modules/game/component/SteeredPlayer.h"

namespace game {

class VarnSupreme;

/// The player who steps from the middle of one tile to the next, along the four-way stick. The
/// camera rides with him.
class PlayerVarnSupreme final : public SteeredPlayer {
public:
    using controlsClass = VarnSupreme;

    PlayerVarnSupreme();

    void dispose() override;
    void jumppad(int dirX, int dirY, int targetTileX, int targetTileY) override;

private:
    void onUpdate() override;
    void onDirection(const StickDirection& direction) override;
    void onTeleportFlight() override { zoomOut(2); }
    void onLanded() override { standStill(); }

    /// Null when he cannot go there.
    const ElementVO* openNeighbour(double dirX, double dirY) const;
    void moveTo();
    void standStill();
    /// These take so many steps' time.
    void zoomOut(double fac = 10);
    void zoomIn(double fac = 20);
};

}  // namespace game
