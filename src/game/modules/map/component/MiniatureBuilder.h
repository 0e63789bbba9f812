#pragma once

#include "framework/utils/PRNG.h"
#include "game/model/vo/LevelDocument.h"
#include "game/modules/game/IGameObject.h"
#include "platform/base/Geometry.h"

#include <limits>

namespace scene {
class MeshBatch;
class Node;
}  // namespace scene

namespace game {

class MapBatches;

/// Turns the tiles of one miniature into nodes of the map's batches, each a little askew.
class MiniatureBuilder {
public:
    struct Miniature {
        /// Animations and lights, which the caller disposes.
        std::vector<Ref<IGameObject>> objects;
        Cell min{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
        Cell max{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    };

    /// Cell (0, 0) lies at `origin`. Without a single tile to show, it shows one floor tile.
    static Miniature build(const LevelDocument& document, const MapBatches& batches,
                           scene::Node& root, Vec3 origin);

private:
    MiniatureBuilder(const MapBatches& batches, scene::Node& root, Vec3 origin);

    void add(const TileEntry& entry);
    void addLight(const TileProperties& properties);
    void addTile(std::string_view id, scene::MeshBatch& batch);
    void shapeTrap(std::string_view id, scene::Node& node, scene::MeshBatch& batch);
    void shapeSinking(scene::Node& node, double moveSeconds);
    void shapeTurning(scene::Node& node);
    void shapePlank(scene::Node& plank, double offset) const;
    void addPillar(std::string_view id);
    void addExtra(std::string_view id);
    /// A new node on the present cell. A batch that the map lacks shows nothing.
    Ref<scene::Node> place(scene::MeshBatch* batch) const;

    const MapBatches& _batches;
    scene::Node& _root;
    Vec3 _origin;
    Vec3 _spot{0};    // of the entry being added
    double _yaw = 0;  // drawn last, which a pillar shares with its tile
    framework::PRNG _thinning{885};
    Miniature _miniature;
};

}  // namespace game
