#pragma once

#include "game/model/vo/ElementVO.h"
#include "game/modules/game/IGameObject.h"
#include "platform/scene/MeshBatch.h"

namespace game {

class BlobShadow;
class FogGlow;
class RotationComponent;

/// Something that lies on a tile until the player walks onto it.
class BaseExtra : public virtual IGameObject {
public:
    void dispose() override;
    void reset() override;
    void kill(Object* = nullptr) override {}

    virtual void collect();
    /// Only a weight can be put down again.
    virtual void drop(ElementVO&) {}
    bool collected() const { return _collected; }

    scene::Node* pivot() const { return _pivot; }

protected:
    BaseExtra(scene::MeshBatch& meshBatch, ExtraVO& vo, ElementVO& tile, double shadowScale,
              std::string_view sound);

    /// Shows it on the floor of `_tile`.
    void layDown();
    /// Collected, with its sound and without its shadow.
    void take();
    /// Takes it off the board.
    void end();

    /// Up to a height and down again, endlessly.
    void bob(double height);
    /// A whole turn in so many seconds, endlessly.
    void spin(double period);

    Ref<ExtraVO> _extraVO;
    Weak<ElementVO> _tile;
    Ref<scene::Node> _pivot;
    std::string_view _sound;

private:
    Weak<scene::MeshBatch> _meshBatch;
    Ref<BlobShadow> _shadow;
    Ref<FogGlow> _fogGlow;
    Ref<RotationComponent> _rotation;
    bool _collected = false;
};

}  // namespace game
