#pragma once

#include "framework/utils/PRNG.h"
#include "game/model/vo/ElementVO.h"
#include "platform/scene/Node.h"

namespace game {

class LevelProxy;

/// The floors, scenery and pillars of a level. Each is set a little askew, as old stone lies, and
/// all are merged into a few large meshes.
class StaticBoard {
public:
    /// A mesh is closed once it has this many.
    static constexpr int MAX_VERTICES = 65536;

    /// Both must outlive it.
    StaticBoard(const LevelProxy& levelProxy, scene::Node& level);

    /// Returns the tile's floor, which keeps its place after the merge.
    Ref<scene::Node> addTile(const ElementVO& tile, std::string_view modelId);

    bool isFull() const { return _vertices >= MAX_VERTICES; }
    /// Merges what was added into the open mesh. When that is full, or the last, it joins the
    /// level.
    void merge(bool isLast);

private:
    /// What stands on one tile. Only the floor is always there.
    struct Pieces {
        Ref<scene::Node> base;  ///< the slab under scenery
        Ref<scene::Node> secondPillar;
        Ref<scene::Node> floor;
        Ref<scene::Node> pillar;
    };

    bool needsPillar(const ElementVO& tile);
    static void weather(const Pieces& pieces, const ElementVO& tile);
    static void settleSarcophagus(Pieces& pieces, const ElementVO& tile);

    const LevelProxy& _levelProxy;
    scene::Node& _level;
    framework::PRNG _pillarChance;
    std::vector<Ref<scene::Node>> _unmerged;
    int _vertices = 0;
};

}  // namespace game
