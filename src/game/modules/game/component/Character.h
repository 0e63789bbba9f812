#pragma once

#include "game/modules/game/component/IKillable.h"
#include "game/modules/game/component/Visitor.h"
#include "platform/scene/Mesh.h"

namespace game {

class BlobShadow;
class ElementVO;
class LevelProxy;
class RotationComponent;

/// A figure on the board: where it is, what it plays, and the two plain ways to die.
class Character : public virtual IKillable, public Visitor {
public:
    void dispose() override;
    void reset() override {}

    void jumppad(int, int, int, int) override {}
    virtual void teleport(ElementVO& targetTile);

    /// Does nothing for the clip that was started last, even if that has run out.
    void playAnimation(std::string_view name, scene::PlayMode mode = scene::PlayMode::Loop,
                       double delay = 0);
    const std::string& currentAnimationName() const { return _currentAnimationName; }

    // Both make it dead at once, and call `die` when their animation ends.
    virtual void falldown();
    void kill(Object* data = nullptr) override;
    virtual void die();

    bool isDead() const final { return _isDead; }
    scene::Node* component() const final { return _component; }
    double radius() const final { return 0.5; }

    /// The signs of the last change of tile on foot; +1 is right, and up the screen.
    int moveDirX() const { return _moveDirX; }
    int moveDirY() const { return _moveDirY; }
    ElementVO* currentTile() const { return _currentTile; }
    ElementVO* targetTile() const { return _targetTile; }

    /// Whether it takes part in play. False in flight, and once the level is decided.
    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    Signal<Character&> onDie;

protected:
    /// The model has a skinned "mesh" below a node "rotation".
    explicit Character(Ref<scene::Node> model);

    /// Each update of the 3D scene.
    virtual void onUpdate() {}

    /// Puts figure and shadow on a spot of the board at once.
    void placeAt(double x, double z);
    void keepShadowBelow() { placeAt(_component->x(), _component->z()); }
    /// Dead, without a shadow, and sliding to the middle of its tile.
    void startFalling();
    /// Ends its tweens and delayed calls.
    void stopMotion();

    Ref<scene::Node> _component;
    Ref<scene::Mesh> _mesh;
    Ref<scene::Node> _rotationPivot;
    Ref<RotationComponent> _rotationComponent;
    Ref<BlobShadow> _shadow;
    Weak<LevelProxy> _levelProxy;

    Ref<ElementVO> _currentTile;
    Ref<ElementVO> _targetTile;  ///< of a flight
    double _dirX = 0;            ///< as the controls last gave it
    double _dirY = 0;
    int _moveDirX = 0;
    int _moveDirY = 0;
    bool _isJumping = false;  ///< thrown by a pad, or teleporting
    bool _enabled = true;
    bool _isDead = false;

private:
    void addShadow();
    void startAnimation(std::string_view name, scene::PlayMode mode);

    std::string _currentAnimationName;
};

}  // namespace game
