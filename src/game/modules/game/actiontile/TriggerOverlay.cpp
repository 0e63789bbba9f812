/*
 * Shows a plate as pressed by adding its glow to a batch, and as released by detaching it.
 */
#include "game/modules/game/actiontile/TriggerOverlay.h"

#include "game/model/vo/ElementVO.h"
#include "game/modules/game/BatchID.h"
#include "game/view/canvas/MeshBatchManager.h"

namespace game {

TriggerOverlay::TriggerOverlay(const ElementVO& tile)
    : _meshBatch(MeshBatchManager::instance()->getBatch(BatchID::ACTIVE)),
      _glow(make<scene::Node>()) {
    _glow->setPosition(tile.tileX, 0.18, tile.tileY);
    _glow->setScale(0.7, 0.5, 0.5);
}

void TriggerOverlay::dispose() {
    _glow->detach();
    _meshBatch.reset();
}

void TriggerOverlay::setActivated(bool activated) {
    if (activated == _activated) return;
    // Recorded even when the batch is gone, since others read the plate's state from here.
    _activated = activated;
    if (activated && _meshBatch) {
        _meshBatch->addChild(_glow);
    } else {
        _glow->detach();
    }
}

}  // namespace game
