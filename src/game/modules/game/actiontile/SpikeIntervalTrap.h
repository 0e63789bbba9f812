#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

namespace game {

/// Spikes on a cycle of their own. They kill while rising and while out, and count as `activated`
/// while out and while sinking.
class SpikeIntervalTrap final : public BaseActionTile {
public:
    SpikeIntervalTrap(scene::MeshBatch& meshBatch, ElementVO& tile);

    void dispose() override;
    void reset() override;
    /// Crushes spikes that are out. A bird's beam does not.
    void kill(Object* data = nullptr) override;

private:
    void rest(bool out);
    void stop();

    Ref<scene::Node> _pivot;
};

}  // namespace game
