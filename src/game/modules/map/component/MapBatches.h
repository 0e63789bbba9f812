#pragma once

#include "platform/base/KeyedMap.h"
#include "platform/scene/MeshBatch.h"

#include <string>

namespace scene {
class FakeFogFilter;
}

namespace game {

/// The batches that draw every miniature of the map, by the id of the tile or extra that they
/// show. They are made in several steps, so that the map can spread the work over frames.
class MapBatches final : public virtual Object {
public:
    static constexpr std::string_view SHADOW = "shadow";

    /// Begins with the shadows. Every batch is a child of `root`.
    explicit MapBatches(scene::Node& root);
    void dispose();

    void addActionTiles();
    void addScenery();
    void addPillars();
    void addExtras();
    /// Strews dunes far below the islands, the same ones on every visit.
    void addDunes(double lastX);

    /// Null for whatever the map does not show.
    scene::MeshBatch* get(std::string_view id) const;
    /// The floor under a trap.
    scene::MeshBatch* groundOf(std::string_view tileId) const;

    void setPillarColor(std::uint32_t rgb);

private:
    scene::MeshBatch* add(std::string_view id, const scene::Mesh* mesh, bool rotation,
                          int layer = 1);

    Weak<scene::Node> _root;
    KeyedMap<std::string, Ref<scene::MeshBatch>> _batches;
    std::vector<Ref<scene::FakeFogFilter>> _pillarFogs;
};

}  // namespace game
