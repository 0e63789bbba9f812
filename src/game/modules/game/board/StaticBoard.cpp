/*
 * Assembles the stone of a level and folds it into few meshes. `addTile` clones the pieces of one
 * tile, sinks and tilts them, and queues them while counting vertices; `merge` fuses the queue and
 * hands the result to the level once it is full or the last. Callers should stop adding when
 * `isFull` says so and call `merge`, which starts a new count. Looks are drawn from `Rnd`, but the
 * choice of pillars on the constrained profile comes from a generator with a fixed seed.
 */
#include "game/modules/game/board/StaticBoard.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "platform/scene/Mesh.h"

namespace game {

namespace {

using framework::Rnd;

// With a fixed seed, the same tiles added in the same order get the same pillars each time on the
// constrained profile.
constexpr int PILLAR_SEED = 885;
constexpr std::string_view RUBBLE = "scenery0";
constexpr std::string_view SARCOPHAGUS = "scenery3";

/// Their moving parts must fit them, so they lie level and at one height.
constexpr std::array LEVEL_TILES{ActionTileID::SPIKE_TRAP_INTERVAL,
                                 ActionTileID::TRAP_DOOR,
                                 ActionTileID::BLOCKER,
                                 ActionTileID::JUMP_PAD,
                                 ActionTileID::TELEPORTER,
                                 ActionTileID::EXIT,
                                 SARCOPHAGUS};
/// These keep their pillars on the constrained profile.
constexpr std::array PROPPED_TILES{ActionTileID::BLOCKER, ActionTileID::TRAP_DOOR,
                                   ActionTileID::START, ActionTileID::EXIT,
                                   ActionTileID::SPIKE_TRAP_INTERVAL};
/// A gap in one of these cells lets the camera see under a tile.
constexpr std::array<Cell, 5> VIEW_CELLS{{{1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}}};

bool isOneOf(const ElementVO& tile, std::span<const std::string_view> ids) {
    return std::ranges::find(ids, tile.id) != ids.end();
}

// Girth widens x and z only, so a stouter pillar keeps its height. An id without a model throws.
Ref<scene::Node> createPiece(std::string_view id, Vec3 position, double girth) {
    const scene::Mesh* model = AssetsProxy::instance()->getElement(id);
    if (!model) throw FormatError(fmt::format("the models lack \"{}\"", id));
    Ref<scene::Node> piece = model->clone();
    piece->setPosition(position);
    piece->setScale(girth, 1, girth);
    return piece;
}

std::string anyPillar() {
    return fmt::format("pillar{}", Rnd::integer(1, 4));
}

// A null piece is skipped, so callers may pass optional ones. A negative depth raises the piece,
// which `drawDepth` can ask for with scenery in ground fog.
void lower(scene::Node* piece, double depth) {
    if (piece) piece->setY(piece->y() - depth);
}

void skew(scene::Node& slab, double yaw) {
    slab.rotateY(yaw);
    slab.rotateX(Rnd::real(-5, 5));
    slab.rotateZ(Rnd::real(-5, 5));
}

double drawDepth(const ElementVO& tile) {
    if (Globals::isConstrainedProfile()) return 0.2;
    return tile.scenery && Globals::features().hasGroundFog ? Rnd::real(-0.2, 0.5)
                                                            : Rnd::real(0.1, 0.3);
}

}  // namespace

StaticBoard::StaticBoard(const LevelProxy& levelProxy, scene::Node& level)
    : _levelProxy(levelProxy), _level(level), _pillarChance(PILLAR_SEED) {}

Ref<scene::Node> StaticBoard::addTile(const ElementVO& tile, std::string_view modelId) {
    // A tile reaches from its cell towards larger x and smaller y: at (4, 3) with a size of 2 by 2
    // its centre is x 4.5, z 2.5.
    const Vec3 centre{tile.tileX + (tile.width - 1) / 2.0, 0, tile.tileY - (tile.height - 1) / 2.0};
    Pieces pieces{.floor = createPiece(modelId, centre, 0.96)};
    // Here the floor only serves as a pivot: it is neither queued nor counted, so it joins no
    // merged mesh.
    if (tile.scenery && Globals::isConstrainedProfile()) return pieces.floor;

    if (tile.scenery && tile.id != SARCOPHAGUS)
        pieces.base = createPiece(ActionTileID::NEUTRAL, centre, 0.96);
    if (needsPillar(tile)) {
        // A lowered stone hides in its pillar, which must be the stoutest.
        pieces.pillar = tile.id == ActionTileID::BLOCKER
                            ? createPiece("pillar1", centre, 1.2)
                            : createPiece(anyPillar(), centre, Rnd::boolean(0.8) ? 1.2 : 1);
    }
    if (isOneOf(tile, LEVEL_TILES)) {
        lower(pieces.floor, 0.1);
        lower(pieces.pillar, 0.1);
    } else {
        weather(pieces, tile);
    }
    if (tile.id == SARCOPHAGUS) settleSarcophagus(pieces, tile);

    for (const Ref<scene::Node>& piece :
         {pieces.base, pieces.secondPillar, pieces.floor, pieces.pillar}) {
        if (!piece) continue;
        // The cast holds because `createPiece` clones meshes only.
        _vertices += static_cast<const scene::Mesh&>(*piece).surfaces().front().vertexCount();
        _unmerged.push_back(piece);
    }
    return pieces.floor;
}

void StaticBoard::merge(bool isLast) {
    if (_unmerged.empty()) return;
    const Ref<scene::Mesh> merged = scene::Mesh::merge(_unmerged);
    _unmerged.clear();
    // A mesh still open goes back as the sole entry of the queue and `_vertices` is kept. After a
    // step that ends at 30000, the next merge adds its pieces to that same mesh.
    if (!isLast && !isFull()) return _unmerged.push_back(merged);
    merged->setName("board");
    merged->setStatic(true);
    _level.addChild(merged);
    _vertices = 0;
}

bool StaticBoard::needsPillar(const ElementVO& tile) {
    const bool isExposed = std::ranges::any_of(VIEW_CELLS, [&](Cell offset) {
        return !_levelProxy.getTile(tile.tileX + offset.x, tile.tileY + offset.y);
    });
    // Tiles with all five view cells filled go without a pillar on every profile. The seeded draw
    // happens only for exposed tiles that are not in the list, so a change to these tests shifts
    // the results of later tiles.
    if (!isExposed || !Globals::isConstrainedProfile()) return isExposed;
    return isOneOf(tile, PROPPED_TILES) || _pillarChance.nextChance(0.4);
}

void StaticBoard::weather(const Pieces& pieces, const ElementVO& tile) {
    const double depth = drawDepth(tile);
    const double yaw = tile.scenery ? Rnd::real(-10, 10) : Rnd::real(-5, 5);
    lower(pieces.floor, depth);
    // Pillar and base sink 0.1 further than the floor, so at a depth of 0.2 they go down by 0.3.
    lower(pieces.pillar, depth + 0.1);
    lower(pieces.base, depth + 0.1);

    if (!Globals::isConstrainedProfile()) {
        // This replaces the girth of 0.96 that the floor was created with, so gaps between slabs
        // vary.
        const double size = Rnd::real(0.91, 0.98);
        pieces.floor->setScale(size, 1, size);
    }
    skew(*pieces.floor, yaw);
    if (tile.id == RUBBLE && Globals::features().hasPointLight)
        pieces.floor->rotateY(90 * Rnd::integer(0, 4));
    // The pillar turns with its slab but stays upright; the base gets the same yaw and a tilt of
    // its own.
    if (pieces.pillar) pieces.pillar->rotateY(yaw);
    if (pieces.base) skew(*pieces.base, yaw);
}

// It is two cells long, and has a pillar under each.
void StaticBoard::settleSarcophagus(Pieces& pieces, const ElementVO& tile) {
    // The tile is in `LEVEL_TILES` and has already sunk by 0.1, so its floor ends 0.3 down.
    lower(pieces.floor, 0.2);
    pieces.floor->rotateY(-3);
    pieces.floor->rotateZ(-3);
    if (!pieces.pillar) return;
    pieces.pillar->setScale(1);
    pieces.pillar->translateLocal({-0.5, 0, 0});
    // For a sarcophagus at x 4 the first pillar moves from the centre at 4.5 to 4 and this one
    // stands at 5. Its height is copied from the first, which is already lowered.
    pieces.secondPillar =
        createPiece(anyPillar(), {tile.tileX + 1, pieces.pillar->y(), tile.tileY}, 1);
}

}  // namespace game
