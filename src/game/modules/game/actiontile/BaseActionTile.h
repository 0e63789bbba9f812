#pragma once

#include "game/model/vo/ElementVO.h"
#include "game/modules/game/actiontile/IActionTile.h"
#include "platform/scene/MeshBatch.h"

namespace game {

/// A tile that does nothing, and knows the trigger plates that are linked to it.
class BaseActionTile : public IActionTile {
public:
    void dispose() override;
    /// Switches its plates' overlays off.
    void reset() override;
    void kill(Object* = nullptr) override {}

    void triggerEnter(Visitor*, ElementVO* = nullptr) override {}
    void triggerLeave(Visitor*, ElementVO* = nullptr) override {}
    void triggerByTile(Visitor* character, ElementVO* triggerTile = nullptr) final {
        triggerEnter(character, triggerTile);
    }

    bool isBlocking() const final { return _blocking; }
    bool isFalldown() const final { return _falldown; }
    bool isKilling() const final { return _kill; }
    bool activated() const final { return _activated; }

    /// A plate is held while its overlay is on; one without an overlay always counts as held.
    bool allTriggersActivated() const;

protected:
    /// The batch draws the tile's moving parts, if it has any.
    BaseActionTile(scene::MeshBatch* meshBatch, ElementVO& tile);

    /// A new node in the batch, placed relative to the tile. It goes when the tile is disposed.
    Ref<scene::Node> addPart(Vec3 offset = Vec3{0});

    // Both keep the tile's record in step.
    void setActivated(bool activated);
    void setBlocking(bool blocking);
    /// Paints the tile's cell of the collision map black, with a margin.
    void closeCell() const;

    bool hasTriggerTiles() const { return !_triggerTiles.empty(); }
    /// A flip-flop with several plates acts only while all of them are held.
    bool needsAllPlates() const { return _flipFlop && _triggerTiles.size() > 1; }
    /// Notes a press for such a tile, and says whether it may act. Any other tile always may.
    bool acceptPress(ElementVO* triggerTile) const;
    // Null, and a plate without an overlay, are fine.
    static void setOverlay(ElementVO* plate, bool on);
    static void toggleOverlay(ElementVO* plate);

    Weak<scene::MeshBatch> _meshBatch;
    Weak<ElementVO> _tile;
    const bool _flipFlop;
    bool _activated = false;
    bool _falldown = false;
    bool _kill = false;

private:
    bool _blocking = false;
    std::vector<Weak<ElementVO>> _triggerTiles;
    std::vector<Ref<scene::Node>> _parts;
};

}  // namespace game
