/*
 * Holds what the action tiles share: the plates that trigger a tile, the nodes it shows in the
 * mesh batch, and its state. Overlays on the plates remember which are pressed, and `acceptPress`
 * reads them to decide whether a press is enough. State is mirrored in the `ElementVO`, where code
 * without access to the action tile can read it.
 */
#include "game/modules/game/actiontile/BaseActionTile.h"

#include "game/model/LevelProxy.h"
#include "game/modules/game/actiontile/TriggerOverlay.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace game {

BaseActionTile::BaseActionTile(scene::MeshBatch* meshBatch, ElementVO& tile)
    : _meshBatch(meshBatch), _tile(&tile), _flipFlop(tile.properties.flipFlop) {
    if (!tile.hasProperties) return;
    for (ElementVO* plate : tile.linkedBy) {
        // A plate linked twice is listed once, and gets one overlay from this tile.
        if (std::ranges::count(_triggerTiles, plate, &Weak<ElementVO>::get) > 0) continue;
        _triggerTiles.emplace_back(plate);
        if (tile.properties.triggerVisible) plate->triggerOverlay = make<TriggerOverlay>(*plate);
    }
}

void BaseActionTile::dispose() {
    tween::killTweensOf(this);
    tween::killDelayedCallsOf(this);
    for (const Ref<scene::Node>& part : _parts) {
        // Tweens of a part have the part as their target, so killing those of `this` does not stop
        // them.
        tween::killTweensOf(part);
        part->detach();
    }
    _triggerTiles.clear();
}

void BaseActionTile::reset() {
    for (ElementVO* plate : _triggerTiles)
        setOverlay(plate, false);
}

bool BaseActionTile::allTriggersActivated() const {
    return std::ranges::all_of(_triggerTiles, [](const ElementVO* plate) {
        // A plate without an overlay holds nothing back, and a tile without plates counts as fully
        // triggered.
        return !plate->triggerOverlay || plate->triggerOverlay->activated();
    });
}

Ref<scene::Node> BaseActionTile::addPart(Vec3 offset) {
    const auto part = make<scene::Node>();
    // The board's y is the scene's z; height comes from the offset alone.
    part->setPosition(Vec3{_tile->tileX, 0, _tile->tileY} + offset);
    _meshBatch->addChild(part);
    return _parts.emplace_back(part);
}

void BaseActionTile::setActivated(bool activated) {
    // Both copies must stay equal, so change the state through this setter.
    _activated = _tile->activated = activated;
}

void BaseActionTile::setBlocking(bool blocking) {
    _blocking = _tile->blocking = blocking;
}

void BaseActionTile::closeCell() const {
    constexpr double margin = 10;
    // The margin counts on both sides, so the size grows by 20 while the corner moves back by 10.
    constexpr double size = collision::CELL_SIZE + 2 * margin;
    const Point corner = Point{_tile->collisionMaskPos} - margin;
    LevelProxy::instance()->collisionMap()->fillRect({corner.x, corner.y, size, size}, 0xFF000000);
}

bool BaseActionTile::acceptPress(ElementVO* triggerTile) const {
    if (!needsAllPlates()) return true;
    // The plate is marked before the check; otherwise the last one pressed would itself count as
    // missing.
    setOverlay(triggerTile, true);
    return allTriggersActivated();
}

void BaseActionTile::setOverlay(ElementVO* plate, bool on) {
    if (plate && plate->triggerOverlay) plate->triggerOverlay->setActivated(on);
}

void BaseActionTile::toggleOverlay(ElementVO* plate) {
    if (plate && plate->triggerOverlay) plate->triggerOverlay->toggle();
}

}  // namespace game
