#pragma once

#include "game/modules/game/extra/BaseExtra.h"

namespace game {

/// A stone to carry. While it lies on a tile it is that tile's extra, and holds a plate down.
class StandardWeight final : public BaseExtra {
public:
    StandardWeight(scene::MeshBatch& meshBatch, ExtraVO& weight, ElementVO& tile);

    /// Back to the tile on which the level put it.
    void reset() override;
    void collect() override;
    void drop(ElementVO& tile) override;

private:
    void leaveTile();

    Weak<ElementVO> _startTile;
    Ref<ExtraVO> _covered;  // the treasure or creature record that was its tile's extra before
};

}  // namespace game
