#pragma once

#include "framework/utils/IRunnable.h"
#include "game/model/vo/TorchVO.h"
#include "game/modules/game/IGameObject.h"
#include "game/modules/game/component/Visitor.h"
#include "platform/base/Geometry.h"

#include <optional>
#include <string_view>

namespace scene {
class Mesh;
class Node;
}  // namespace scene
namespace tween {
class Tween;
}

namespace game {

class AreaSoundLoop;
class BoneController;
class ElementVO;

/// A burning torch, first in the player's hand and then thrown onto a tile, where it burns until
/// its time is up or a creature touches it. It enters and leaves the level by itself.
class Torch final : public virtual IGameObject, public Visitor, public framework::IRunnable {
public:
    /// The batch of all fires' glows.
    static constexpr std::string_view NAME = "torch";

    /// Throws when the mesh has no such bone.
    Torch(TorchVO& vo, scene::Mesh& refMesh, std::string_view boneName);

    /// Where the glow of a fire at `base` is to be in this frame.
    static Vec3 flickerOver(Vec3 base);

    /// At a point of the ground. Where there is no tile it falls.
    void throwTo(Vec3 position);
    void jumppad(int dirX, int dirY, int targetTileX, int targetTileY) override;
    void falldown();
    void run(double dt) override;
    void dispose() override;
    void reset() override { dispose(); }
    void kill(Object* = nullptr) override {}

    scene::Node* component() const { return _component; }
    TorchVO* vo() const { return _vo; }

private:
    void light();
    void check();
    bool hitCreature();
    void slideNearTarget();
    void land();
    void teleport(ElementVO& destination);
    /// Leaves the registry of the tile that it lay on.
    void setTile(ElementVO* tile);
    /// Nothing is checked from here on, and no landing follows.
    void leavePlay();
    void end();

    Ref<TorchVO> _vo;
    Ref<BoneController> _boneController;
    Ref<scene::Node> _component;
    Ref<scene::Node> _flamePoint;
    Ref<scene::Node> _particles;
    Ref<scene::Node> _glow;
    Ref<AreaSoundLoop> _crackle;
    Ref<tween::Tween> _slide;
    Vec3 _target{0};
    /// Where it lies or is flying to; null in the hand, and out of play.
    Ref<ElementVO> _tile;
    /// By the runtime's clock, from the landing on.
    std::optional<int> _endTime;
    int _tick = 0;
};

}  // namespace game
