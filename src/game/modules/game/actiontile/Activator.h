#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

namespace game {

class FogGlow;

/// One of the plates that open the exit. Most accept the player only from certain sides.
class Activator final : public BaseActionTile {
public:
    /// Given the signs of the step onto the plate.
    using EntryTest = bool (*)(int dx, int dy);

    /// Null for an id other than "tile1" to "tile15".
    static EntryTest entryTestOf(std::string_view tileId);

    /// Without a test it is never pressed, and only marks a place.
    Activator(scene::MeshBatch& meshBatch, ElementVO& tile, EntryTest test = nullptr);

    void dispose() override;
    void reset() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;
    /// Lights it up, without counting it.
    void activate(bool playSound = true);

    /// The glow, just above the tile.
    scene::Node* pivot() const { return _pivot; }

private:
    EntryTest _test;
    Ref<scene::Node> _pivot;
    Ref<FogGlow> _fogGlow;
};

}  // namespace game
