#pragma once

#include "game/modules/game/actiontile/TurningTile.h"

namespace game {

class AreaSoundLoop;
class BirdBullet;
class DangerMarker;

/// A statue whose beam burns the player and breaks stones, over walls and gaps alike. It turns
/// with the beam on or, without an `interval`, pulses it. It is listed among the `gameObjects` of
/// every tile that the beam covers.
class BirdTrap final : public TurningTile {
public:
    BirdTrap(scene::MeshBatch& meshBatch, ElementVO& tile);

    void dispose() override;
    void reset() override;

    bool isFiring() const { return !_bullets.empty(); }

private:
    void turn(int direction) override;
    void onRunningChanged(bool running) override { setActivated(running); }
    void fire();
    void addSegment(ElementVO* tile, Point position);
    void endPulse();
    void clearBeam();

    std::vector<Ref<BirdBullet>> _bullets;
    Ref<DangerMarker> _dangerMarker;
    Ref<AreaSoundLoop> _sound;
};

}  // namespace game
