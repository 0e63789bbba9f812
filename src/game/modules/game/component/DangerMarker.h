#pragma once

#include "platform/base/Ref.h"

#include <string_view>
#include <vector>

namespace scene {
class MeshBatch;
class Node;
}  // namespace scene

namespace game {

class LevelProxy;

/// A row of marks on the floor along a line of danger. All rows share the batch `NAME`, and each
/// touches only its own marks.
class DangerMarker final : public virtual Object {
public:
    static constexpr std::string_view NAME = "dangerMarker";

    explicit DangerMarker(scene::MeshBatch& meshBatch);

    /// Replaces the row. The new marks lie at the board's origin until they are placed or hidden.
    void init(int count);
    /// Lays the row from a cell on. It goes on past walls and gaps, but leaves those unmarked.
    void place(int x, int y, int dirX, int dirY);
    void hide() { setVisible(false); }
    void show() { setVisible(true); }
    void clear();
    void dispose();

private:
    void setVisible(bool visible);

    Weak<scene::MeshBatch> _meshBatch;
    Weak<LevelProxy> _levelProxy;
    std::vector<Ref<scene::Node>> _list;  // nearest first
};

}  // namespace game
