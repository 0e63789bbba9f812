#pragma once

#include "game/modules/game/board/StaticBoard.h"
#include "platform/base/Delegate.h"
#include "platform/scene/MeshBatch.h"

namespace game {

class BatchedParticles;
class LevelProxy;
class MeshBatchManager;

/// Turns a parsed level into a board, a few tiles at a time so that the curtain keeps moving. What
/// acts joins the `GameModule`; the batches stay here until `dispose`.
class LevelBuilder final : public virtual Object {
public:
    static constexpr int TILES_PER_STEP = 26;
    static constexpr int FRAMES_PER_STEP = 10;

    /// Sets up the camera and the shared batches, which the player needs to exist.
    LevelBuilder(LevelProxy& levelProxy, scene::Node& level, scene::Node& cameraRig);

    /// The first step runs at once.
    void start(Callback onComplete);
    /// Cancels the steps to come, and frees the batches.
    void dispose();

    /// Shows each particle effect once, so that its first real use does not stall.
    static void cacheStuff();

private:
    void createSharedBatches();
    /// Made when it is first asked for.
    scene::MeshBatch& batch(std::string_view id, const scene::Mesh* mesh, bool rotation,
                            int layer = 0);

    void step();
    void place(ElementVO& tile);
    void placeAreaLight(const ElementVO& tile);
    void prepareTip(ElementVO& tile);
    Ref<IActionTile> createActionTile(ElementVO& tile);
    void placeExtra(ElementVO& tile);
    Ref<BaseExtra> createPickup(ElementVO& tile);

    Ref<LevelProxy> _levelProxy;
    Ref<scene::Node> _level;
    Ref<MeshBatchManager> _batches;
    Ref<BatchedParticles> _batchedParticles;
    StaticBoard _board;
    std::size_t _tilesLeft;
    Callback _onComplete;
    bool _arrowWarmedUp = false;
};

}  // namespace game
