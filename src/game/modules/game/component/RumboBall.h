#pragma once

#include "game/modules/game/IGameObject.h"
#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

namespace tween {
class Tween;
}

namespace game {

class AreaSoundLoop;
class ElementVO;
class FogGlow;

/// The stone ball of a pedestal. It rolls straight to the first gap, pressing plates, crushing
/// spikes and killing what it touches, unless a blocking tile throws it back.
class RumboBall final : public scene::Node, public virtual IGameObject {
public:
    /// Joins the level's game objects.
    explicit RumboBall(ElementVO& tile);

    void dispose() override;
    /// Rises in its pedestal.
    void reset() override;
    void kill(Object* = nullptr) override {}

    void trigger(int direction, double timePerTile);
    /// Turns a node as the ball turns in `dt` frames.
    void spin(scene::Node& node, double dt) const;

    /// These run down to 0 as it comes to rest at a wall.
    double dirX() const { return _dirX; }
    double dirY() const { return _dirY; }
    void setDirX(double dirX) { _dirX = dirX; }
    void setDirY(double dirY) { _dirY = dirY; }
    /// Degrees in a 60th of a second.
    double rotationSpeed() const { return _rotationSpeed; }
    /// It may still move, but does no more harm.
    bool ended() const { return _ended; }
    bool removed() const { return _removed; }

    Signal<RumboBall&> onEnd;

private:
    int distanceToGap() const;
    void startRolling();
    void onUpdate();
    void hitKillables();
    void rollOnto(ElementVO& tile);
    void setCurrentTile(ElementVO* tile);
    void bounceBack();
    void fall();
    void end();
    void halt();
    void disarm() { _ended = true; }

    Weak<ElementVO> _tile;
    Weak<ElementVO> _currentTile;
    Ref<AreaSoundLoop> _sound;
    Ref<FogGlow> _fogGlow;
    Ref<tween::Tween> _roll;
    double _dirX = 0;
    double _dirY = 0;
    double _timePerTile = 0;
    double _rotationSpeed;
    unsigned _tick = 0;
    bool _ended = false;
    bool _removed = false;
};

}  // namespace game
