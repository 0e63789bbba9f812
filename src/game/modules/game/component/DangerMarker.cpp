/*
 * Fills a shared mesh batch with a row of marker nodes and keeps its own list of them, so that
 * clearing one row leaves the others alone. `init` makes the nodes, `place` lays them out cell by
 * cell, and `dispose` also lets go of the batch, after which `init` adds nothing.
 */
#include "game/modules/game/component/DangerMarker.h"

#include "game/model/LevelProxy.h"
#include "platform/scene/MeshBatch.h"

namespace game {
namespace {

constexpr double HEIGHT = 0.3;

}  // namespace

DangerMarker::DangerMarker(scene::MeshBatch& meshBatch)
    : _meshBatch(&meshBatch), _levelProxy(LevelProxy::instance()) {}

void DangerMarker::init(int count) {
    clear();
    for (int i = 0; _meshBatch && i < count; ++i) {
        const auto& marker = _list.emplace_back(make<scene::Node>());
        marker->setY(HEIGHT);
        _meshBatch->addChild(marker);
    }
}

void DangerMarker::place(int x, int y, int dirX, int dirY) {
    for (const auto& marker : _list) {
        const ElementVO* tile = _levelProxy->getTile(x, y);
        // Visibility is set afresh for each mark, so placing a hidden row shows it again.
        marker->setVisible(tile && !tile->blocking);
        marker->setPosition(x, HEIGHT, y);
        x += dirX;
        y += dirY;
    }
}

void DangerMarker::clear() {
    for (const auto& marker : _list)
        marker->detach();
    _list.clear();
}

void DangerMarker::dispose() {
    clear();
    _meshBatch.reset();
}

void DangerMarker::setVisible(bool visible) {
    for (const auto& marker : _list)
        marker->setVisible(visible);
}

}  // namespace game
