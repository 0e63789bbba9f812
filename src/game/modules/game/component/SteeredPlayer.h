#pragma once

#include "game/modules/game/component/Player.h"
#include "platform/tween/Ease.h"

namespace scene {
class Camera;
}

namespace game {

/// What the two ways of walking share: changing tiles, dying of what is on them, and flying from
/// jump pads and teleporters.
class SteeredPlayer : public Player {
public:
    void teleport(ElementVO& tile) final;
    void setPos(int x, int z) override;
    /// In flight, this also overrules the landing, which would give him back control.
    void setEnabled(bool enabled) final;

protected:
    explicit SteeredPlayer(Ref<IControls> controls);

    virtual void onDirection(const StickDirection& direction) = 0;
    /// A teleport's flight begins.
    virtual void onTeleportFlight() = 0;
    /// He is on the ground again, and has not yet entered the tile.
    virtual void onLanded() = 0;

    /// Alive, enabled, and not held by a pause.
    bool inPlay() const;
    /// Changes to the tile under his feet, if that is another.
    void followTile();
    /// Dies of spikes or a beam on his tile, unless he is protected.
    void sufferHazards();

    /// Starts a jump and makes the landing tile current. Without one he falls, and this is null.
    ElementVO* startJump(int dirX, int dirY, int targetTileX, int targetTileY, double duration);
    void land();
    /// Reports that he has left the old tile and entered the current one.
    void trigger();

    Ref<scene::Camera> _camera;
    const double _minZoom;

private:
    void takeOff();
    void setCurrentTile(ElementVO& tile);
    void fallTowards(double x, double z, double duration, Ease ease);
    void endTeleport();

    Ref<ElementVO> _oldTile;
    bool _enabledOnLanding = true;
};

}  // namespace game
