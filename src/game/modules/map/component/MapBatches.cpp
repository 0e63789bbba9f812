/*
 * Keeps one mesh batch for each kind of tile, scenery, pillar and extra, stored by id and attached
 * to a common root node. The add methods fill this store from the game data, leaving out kinds
 * that have no mesh, and get and groundOf look the batches up again by id. The map calls these
 * methods some frames apart, before its first island is built. The pillars' fog filters are also
 * kept in a list of their own, so that one call can recolour them together.
 */
#include "game/modules/map/component/MapBatches.h"

#include "framework/utils/PRNG.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/ObjectLayer.h"
#include "platform/scene/Filter.h"
#include "platform/scene/Material.h"

namespace game {
namespace {

constexpr int DUNE_COUNT = 40;
constexpr int DUNE_SEED = 1973;

// The prefix lets a tile's ground and the object on it have separate entries in the same store.
std::string groundId(std::string_view tileId) {
    return fmt::format("tile_{}", tileId);
}

// A given yaw also skips one draw from the generator, which shifts the numbers drawn after it.
void tiltDune(scene::Node& dune, framework::PRNG& random, std::optional<double> yaw = {}) {
    const double x = random.nextDoubleRange(0, 10);
    const double y = yaw ? *yaw : random.nextDoubleRange(0, 359);
    dune.setRotation(x, y, random.nextDoubleRange(0, 10));
}

}  // namespace

MapBatches::MapBatches(scene::Node& root) : _root(&root) {
    add(SHADOW, AssetsProxy::instance()->getBlobShadow(), false, ObjectLayer::BLOB_SHADOW);
}

void MapBatches::dispose() {
    _batches.dispose(true);
    // The filters belong to the materials of the batches just disposed; with the list empty, a
    // later setPillarColor changes nothing.
    _pillarFogs.clear();
}

void MapBatches::addActionTiles() {
    struct Look {
        std::string_view id;
        const scene::Mesh* mesh;
        bool rotation;
        bool hasGround;
        int layer = 1;
    };
    using Id = ActionTileID;
    const AssetsProxy& assets = *AssetsProxy::instance();
    const bool askew = Globals::features().hasMapRotations;
    // The first flag asks for rotation: bird traps and jump pads have it whatever the device's
    // features, spike traps and teleporters never, and the others follow hasMapRotations. The
    // second says that the tile's own element lies beneath the mesh as ground.
    const Look looks[] = {
        {Id::NEUTRAL, assets.getElement(Id::NEUTRAL), askew, false},
        {Id::STANDARD_ACTIVATOR, assets.getElement(Id::STANDARD_ACTIVATOR), askew, false},
        {Id::RUMBO_BALLS, assets.getRumboBall(), askew, true},
        {Id::BIRD_TRAP, assets.getBirdTrap(), true, false},
        {Id::BOARD_TRAP, assets.getBoard(), askew, true},
        {Id::TRAP_DOOR, assets.getTrapDoor(), askew, true},
        {Id::SPIKE_TRAP_INTERVAL, assets.getSpikeTrap(), false, true},
        {Id::TELEPORTER, assets.getTeleporterPlanes(), false, true, ObjectLayer::BEAMS},
        {Id::BLOCKER, assets.getBlocker(), askew, true},
        {Id::JUMP_PAD, assets.getJumpPad(), true, false},
    };
    for (const auto& [number, tile] : GameDataProxy::instance()->actionTiles()) {
        const Look* look = std::ranges::find(looks, tile.id, &Look::id);
        // An action tile that isn't in the table gets no batch.
        if (look == std::end(looks)) continue;
        // The element goes in under the prefixed id and the mesh from the table under the plain
        // one, so such a tile takes up two batches.
        if (look->hasGround) add(groundId(tile.id), assets.getElement(tile.id), true);
        add(tile.id, look->mesh, look->rotation, look->layer);
    }
}

void MapBatches::addScenery() {
    for (const auto& [number, tile] : GameDataProxy::instance()->sceneryTiles()) {
        add(tile.id, AssetsProxy::instance()->getElement(tile.id),
            Globals::features().hasMapRotations);
    }
}

void MapBatches::addPillars() {
    const RenderFeatures& features = Globals::features();
    for (const char* id : {"pillar1", "pillar2"}) {
        const auto* batch =
            add(id, AssetsProxy::instance()->getElement(id), features.hasMapRotations);
        if (!batch) continue;
        // Only the filter of the first surface is kept, so later colours reach that surface alone.
        _pillarFogs.emplace_back(
            &batch->surfaces().front().material->filter<scene::FakeFogFilter>(1));
    }
    // With ground fog, setFogBottomColor leaves the pillars alone, so they get their colour here.
    // Otherwise they follow the colour strip.
    if (features.hasGroundFog) setPillarColor(0x433ECF);
}

void MapBatches::addExtras() {
    const AssetsProxy& assets = *AssetsProxy::instance();
    const bool askew = Globals::features().hasMapRotations;
    for (const auto& [id, extra] : GameDataProxy::instance()->extras()) {
        switch (extra.type) {
        case ElementType::TREASURE: add(id, assets.getTreasure(id), askew); break;
        case ElementType::WEIGHT: add(id, assets.getWeight(id), askew); break;
        case ElementType::NPC: add(id, assets.getMapNPC(id), true); break;
        // Extras of other types get no batch.
        default: break;
        }
    }
}

void MapBatches::addDunes(double lastX) {
    const auto& shape = AssetsProxy::instance()->getSandProps()->child<scene::Mesh>(
        fmt::format("mesh{}", framework::Rnd::integer(1, 3)));
    // The mesh is a reference and so never null, which means that add returns a batch here.
    scene::MeshBatch& dunes = *add("dunes", &shape, true, 0);
    // The fixed seed gives the same dunes on each visit for the same lastX, though the mesh picked
    // above may differ. An extra draw anywhere in the loop would move all the dunes after it.
    framework::PRNG random{DUNE_SEED};

    for (int i = 0; i < DUNE_COUNT; ++i) {
        const auto dune = make<scene::Node>();
        // The dunes reach 8 beyond both ends: from -8 to 108 for lastX = 100.
        dune->setX(random.nextDoubleRange(-8, lastX + 8));
        // About half of the dunes stand in front of the islands, smaller in x scale and set lower,
        // and the rest behind, larger and higher.
        const bool inFront = random.nextSign() < 0;
        dune->setZ(inFront ? random.nextDoubleRange(-2, -4) : random.nextDoubleRange(4, 8));
        dune->setScaleX(inFront ? random.nextDoubleRange(1.5, 2.5)
                                : random.nextDoubleRange(3, 3.5));
        dune->setY(inFront ? random.nextDoubleRange(-10, -9) : random.nextDoubleRange(-8, -9));
        tiltDune(*dune, random);
        dunes.addChild(dune);
    }

    // One more dune has a fixed place left of the first island. It draws its numbers after the
    // loop, so the others don't depend on it.
    const auto first = make<scene::Node>();
    first->setPosition(-7, -12, -3);
    first->setScaleX(random.nextDoubleRange(3, 3.5));
    tiltDune(*first, random, 45);
    dunes.addChild(first);
}

scene::MeshBatch* MapBatches::get(std::string_view id) const {
    return _batches.get(std::string(id));
}

scene::MeshBatch* MapBatches::groundOf(std::string_view tileId) const {
    return get(groundId(tileId));
}

void MapBatches::setPillarColor(std::uint32_t rgb) {
    // The colour isn't stored: a call made before addPillars has no filters to tint.
    for (const auto& fog : _pillarFogs)
        fog->tint = unpackColor(rgb);
}

scene::MeshBatch* MapBatches::add(std::string_view id, const scene::Mesh* mesh, bool rotation,
                                  int layer) {
    // Without a mesh nothing is stored or attached, and callers that use the result must expect
    // null.
    if (!mesh) return nullptr;
    const auto batch = make<scene::MeshBatch>(*mesh, rotation);
    batch->setName(std::string(id));
    batch->setLayer(layer);
    _root->addChild(batch);
    return _batches.put(std::string(id), batch);
}

}  // namespace game
