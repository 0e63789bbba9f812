/*
 * Moves the weight's record in and out of a tile's `extra`: `drop` keeps the former one in
 * `_covered`, and `leaveTile` puts it back.
 */
#include "game/modules/game/extra/StandardWeight.h"

#include "game/sound/Sound.h"

#include <utility>

namespace game {

StandardWeight::StandardWeight(scene::MeshBatch& meshBatch, ExtraVO& weight, ElementVO& tile)
    : BaseExtra(meshBatch, weight, tile, 0.4, Sound::PICKUP_WEIGHT), _startTile(&tile) {}

void StandardWeight::reset() {
    // Must precede the change of `_tile`, or the tile it lies on would keep the weight's record.
    leaveTile();
    _tile = _startTile;
    _tile->extra = _extraVO;
    BaseExtra::reset();
}

void StandardWeight::collect() {
    take();
    leaveTile();
    end();
}

void StandardWeight::drop(ElementVO& tile) {
    _tile = &tile;
    _covered = std::exchange(tile.extra, _extraVO);
    layDown();
    Sound::play(_sound);
}

void StandardWeight::leaveTile() {
    // A carried weight is no longer its tile's extra, so that tile stays as it is.
    if (_tile->extra == _extraVO) _tile->extra = _covered;
    _covered.reset();
}

}  // namespace game
