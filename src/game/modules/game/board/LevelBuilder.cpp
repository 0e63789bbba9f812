/*
 * Builds a level in steps spread over frames. The constructor places the camera and creates the
 * shared batches; `start` keeps the callback and runs `step`, which places some tiles, merges
 * their stone and schedules itself until no tile is left, then calls back. Each tile passes
 * through `place`: the board supplies the floor node that becomes the tile's pivot, and the action
 * tile and the extra follow. Batches are looked up by id and shared by all objects of a kind, and
 * what acts is handed to `GameModule`.
 */
#include "game/modules/game/board/LevelBuilder.h"

#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/NPCType.h"
#include "game/modules/game/ObjectLayer.h"
#include "game/modules/game/TreasureType.h"
#include "game/modules/game/WeightType.h"
#include "game/modules/game/actiontile/Activator.h"
#include "game/modules/game/actiontile/BirdTrap.h"
#include "game/modules/game/actiontile/Blocker.h"
#include "game/modules/game/actiontile/BoardTrap.h"
#include "game/modules/game/actiontile/JumpPad.h"
#include "game/modules/game/actiontile/RumboBallSpawner.h"
#include "game/modules/game/actiontile/SpikeIntervalTrap.h"
#include "game/modules/game/actiontile/Teleporter.h"
#include "game/modules/game/actiontile/TrapDoor.h"
#include "game/modules/game/component/ParticleHelper.h"
#include "game/modules/game/component/creature/Anubis.h"
#include "game/modules/game/component/creature/FatMummy.h"
#include "game/modules/game/component/creature/ThinMummy.h"
#include "game/modules/game/component/effect/AreaLight.h"
#include "game/modules/game/component/effect/BatchedParticles.h"
#include "game/modules/game/component/effect/FireBowl.h"
#include "game/modules/game/extra/ChestTreasure.h"
#include "game/modules/game/extra/CoinTreasure.h"
#include "game/modules/game/extra/RubyTreasure.h"
#include "game/modules/game/extra/ScarabTreasure.h"
#include "game/modules/game/extra/StandardWeight.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

/// Whether the instances of a batch can be turned.
constexpr bool ROTATING = true;
constexpr bool UPRIGHT = false;

AssetsProxy& assets() {
    return *AssetsProxy::instance();
}

/// A trigger plate shows when the first thing that it triggers says so.
bool isVisiblePlate(const ElementVO& tile) {
    // The test for links also keeps the `front` call below valid.
    if (tile.id != ActionTileID::NEUTRAL || tile.links.empty()) return false;
    const ElementVO& target = *tile.links.front();
    const auto* creature = target.extraAs<NPCVO>();
    return target.properties.triggerVisible || (creature && creature->properties.triggerVisible);
}

// Start tiles and neutral tiles with collision borrow the plain slab. Otherwise the tile id
// doubles as the model name, so a tile id without a model makes `StaticBoard::addTile` throw.
std::string_view modelOf(const ElementVO& tile) {
    if (tile.id == ActionTileID::START || tile.id == ActionTileID::NEUTRAL_WITH_COLLISION)
        return ActionTileID::NEUTRAL;
    return isVisiblePlate(tile) ? ActionTileID::TRIGGER : tile.id;
}

/// Null for Eva, who comes only when she is summoned.
Ref<NPC> createCreature(NPCVO& record) {
    if (record.id == NPCType::FAT_MUMMY) return make<FatMummy>(record);
    if (record.id == NPCType::THIN_MUMMY) return make<ThinMummy>(record);
    if (record.id == NPCType::ANUBIS) return make<Anubis>(record);
    return nullptr;
}

}  // namespace

LevelBuilder::LevelBuilder(LevelProxy& levelProxy, scene::Node& level, scene::Node& cameraRig)
    : _levelProxy(&levelProxy),
      _level(&level),
      _batches(make<MeshBatchManager>()),
      _board(levelProxy, level),
      _tilesLeft(levelProxy.currentLevel()->tiles.size()) {
    // The rig must have a child named "main_camera". Its x is fixed at 0, and only the second and
    // third entries of `camPos` are used.
    auto& camera = cameraRig.child<scene::Camera>("main_camera");
    const auto& camPos = GameDataProxy::instance()->globals().game.camPos;
    camera.setPosition(0, camPos[1], camPos[2]);
    Globals::scene3D()->setCamera(&camera);

    // The stone atlas first, so that all else can use the memory that unpacking it leaves behind.
    if (scene::Mesh* floor = assets().getElement(ActionTileID::NEUTRAL)) floor->upload();
    createSharedBatches();
    if (Globals::features().hasInstancedParticles) _batchedParticles = make<BatchedParticles>();
}

void LevelBuilder::start(Callback onComplete) {
    _onComplete = std::move(onComplete);
    step();
}

void LevelBuilder::dispose() {
    // A waiting step would call into this object and ask for batches, so it is cancelled before
    // they are disposed.
    tween::killDelayedCallsOf(this);
    if (_batchedParticles) _batchedParticles->dispose();
    _batches->dispose();
}

void LevelBuilder::cacheStuff() {
    for (const Ref<scene::Node>& effect :
         {assets().getMummyDie(), assets().getTorchParticles(), assets().getExitEffect()->clone(),
          assets().getMummyFight(), assets().getTeleporterParticles()})
        ParticleHelper::show(effect, Vec3{0}, 0.5);
    // These join the scene only in the middle of play.
    for (const Ref<scene::Node>& model :
         {assets().getTorch(), assets().getSmallMummy(), assets().getHeartsParticles(),
          assets().getMummyBurn(), assets().getMinerva()->clone(),
          assets().getTeleporterGlow()->clone()})
        model->upload();
}

// These batches are made up front because other code fetches them by id alone. `createActionTile`,
// for one, dereferences the `ACTIVE` batch without asking for it to be made.
void LevelBuilder::createSharedBatches() {
    // One glow far off the board has the batch drawn, and so ready, from the start.
    batch(BatchID::ACTIVE, assets().getActivePlane(), UPRIGHT, ObjectLayer::ACTIVE);
    _batches->addMesh(BatchID::ACTIVE, 1000, 0, 0);
    batch(BatchID::MINERVA, assets().getMinerva(), ROTATING);
    batch(BatchID::BIRD_BULLET, assets().getBirdBullet(), ROTATING, ObjectLayer::BIRD_BULLET);
    batch(BatchID::BLOB_SHADOW, assets().getBlobShadow(), UPRIGHT, ObjectLayer::BLOB_SHADOW);
    batch(BatchID::TORCH, assets().getTorchPlane(), UPRIGHT, ObjectLayer::TORCH_PLANE);
    batch(BatchID::TORCH_MARKER, assets().getTorchMarker(), UPRIGHT, ObjectLayer::TOUCH_MARKER);
    batch(BatchID::DANGER_MARKER, assets().getDangerMarker(), UPRIGHT, ObjectLayer::DANGER_MARKER);
    assets().getTeleporterPlanes()->material("mat").filter<scene::Filter>(0).alpha = 0.5;
    batch(BatchID::TELEPORTER_BEAMS, assets().getTeleporterGlow(), !Globals::isConstrainedProfile(),
          ObjectLayer::BEAMS);
    // `LevelAtmosphere` fetches this batch under the same feature flag, so the two conditions must
    // stay alike.
    if (Globals::features().hasSpots)
        batch(BatchID::SPOTS, assets().getSpots(), ROTATING, ObjectLayer::SPOTS);
}

scene::MeshBatch& LevelBuilder::batch(std::string_view id, const scene::Mesh* mesh, bool rotation,
                                      int layer) {
    // Only the first call for an id decides mesh, rotation and layer; later calls get the known
    // batch and their other arguments are ignored. The mesh must not be null on that first call.
    if (scene::MeshBatch* known = _batches->getBatch(id)) return *known;
    scene::MeshBatch* made = _batches->createMeshBatch(id, *mesh, rotation);
    made->setLayer(layer);
    _level->addChild(made);
    return *made;
}

void LevelBuilder::step() {
    const std::vector<Ref<ElementVO>>& tiles = _levelProxy->currentLevel()->tiles;
    // `_tilesLeft` is both the count and the index, so tiles are taken from the end of the list.
    // With 60 tiles the steps place indices 59 to 34, 33 to 8 and 7 to 0. A full board ends a step
    // early.
    for (int placed = 0; placed < TILES_PER_STEP && _tilesLeft > 0 && !_board.isFull(); ++placed)
        place(*tiles[--_tilesLeft]);
    // Merging a full board also resets its vertex count; without that, each later step would find
    // it full and place nothing.
    _board.merge(_tilesLeft == 0);
    // The last stone has joined the level by now. A level without tiles gets here in its first
    // step, so the callback can run before `start` returns. Nothing in this object is touched
    // after the call.
    if (_tilesLeft == 0) return _onComplete();
    tween::delayedCallInFrames(FRAMES_PER_STEP, {this, &LevelBuilder::step});
}

void LevelBuilder::place(ElementVO& tile) {
    // An area light has no floor, so it leaves before the board is asked for one and gets no pivot
    // here.
    if (tile.id == ActionTileID::AREA_LIGHT) return placeAreaLight(tile);
    if (tile.id == ActionTileID::TUTORIAL_TIP) prepareTip(tile);

    // This must come first: the fire bowl and `placeExtra` read their position from the pivot.
    tile.pivot = _board.addTile(tile, modelOf(tile));
    tile.actionTile = createActionTile(tile);
    // Plain floors and scenery have no action tile, and nothing is registered for them.
    if (tile.actionTile) GameModule::instance()->addToGameObjects(tile.actionTile);
    if (tile.extra) placeExtra(tile);

    if (tile.id == ActionTileID::FIRE_BOWL && !Globals::isConstrainedProfile()) {
        const auto bowl = make<FireBowl>(tile.pivot->y());
        bowl->setPosition(tile.pivot->position());
        _level->addChild(bowl);
        GameModule::instance()->addToGameObjects(bowl);
    }
}

void LevelBuilder::placeAreaLight(const ElementVO& tile) {
    if (!Globals::features().hasAreaLights) return;
    const auto light = make<AreaLight>(*assets().getAreaLight());
    light->init(tile.properties);
    light->setX(tile.tileX);
    light->setZ(tile.tileY);
    _level->addChild(light);
    GameModule::instance()->addToGameObjects(light);
}

void LevelBuilder::prepareTip(ElementVO& tile) {
    // A trigger count of 0 stands for no limit, while a count of 3 leaves the flag false.
    // `placeExtra` applies the same rule to creatures.
    tile.properties.infiniteTriggers = tile.properties.triggerCount == 0;
    // `std::exchange` returns the old value, so only the first tip of a level goes on to prepare
    // the arrow.
    if (std::exchange(_arrowWarmedUp, true)) return;
    const Ref<scene::Node> arrow = assets().getTutorialMarker();
    // The arrow waits hidden and far off the board; uploading it now spares that work when a tip
    // is first shown.
    arrow->setX(100000);
    arrow->setVisible(false);
    _level->addChild(arrow);
    arrow->upload();
}

Ref<IActionTile> LevelBuilder::createActionTile(ElementVO& tile) {
    const std::string& id = tile.id;
    // This test precedes the comparisons of ids, so an id that has an entry test becomes an
    // `Activator` whatever follows. All of these share one batch.
    if (const Activator::EntryTest test = Activator::entryTestOf(id))
        return make<Activator>(*_batches->getBatch(BatchID::ACTIVE), tile, test);
    // From here on the tile id is also the batch id, and the first tile of a kind creates the
    // batch for the rest.
    if (id == ActionTileID::SPIKE_TRAP_INTERVAL)
        return make<SpikeIntervalTrap>(batch(id, assets().getSpikeTrap(), UPRIGHT), tile);
    if (id == ActionTileID::TRAP_DOOR)
        return make<TrapDoor>(batch(id, assets().getTrapDoor(), ROTATING), tile);
    if (id == ActionTileID::BLOCKER)
        return make<Blocker>(batch(id, assets().getBlocker(), ROTATING), tile);
    if (id == ActionTileID::JUMP_PAD)
        return make<JumpPad>(batch(id, assets().getJumpPad(), ROTATING), tile);
    if (id == ActionTileID::BOARD_TRAP)
        return make<BoardTrap>(batch(id, assets().getBoard(), ROTATING), tile);
    if (id == ActionTileID::RUMBO_BALLS)
        return make<RumboBallSpawner>(batch(id, assets().getRumboBall(), ROTATING), tile);
    if (id == ActionTileID::BIRD_TRAP)
        return make<BirdTrap>(batch(id, assets().getBirdTrap(), ROTATING), tile);
    if (id == ActionTileID::TELEPORTER) return make<Teleporter>(tile);
    return nullptr;
}

void LevelBuilder::placeExtra(ElementVO& tile) {
    GameModule& game = *GameModule::instance();
    // A creature record never falls through to the pickup branch, even when `createCreature`
    // returns null for it.
    if (auto* record = tile.extraAs<NPCVO>()) {
        record->properties.infiniteTriggers = record->properties.triggerCount == 0;
        if (const Ref<NPC> creature = createCreature(*record))
            game.addCreature(*creature, tile.pivot->x(), tile.pivot->z());
    } else if (const Ref<BaseExtra> pickup = createPickup(tile)) {
        // The record keeps a link to its pickup, so that the pickup can be reached from the tile.
        tile.extra->element = pickup;
        game.addToGameObjects(pickup);
    }
}

Ref<BaseExtra> LevelBuilder::createPickup(ElementVO& tile) {
    ExtraVO& record = *tile.extra;
    const std::string& id = record.id;
    if (id == WeightType::STANDARD)
        return make<StandardWeight>(batch(id, assets().getWeight(id), UPRIGHT), record, tile);

    const scene::Mesh* model = assets().getTreasure(id);
    if (id == TreasureType::SCARAB)
        return make<ScarabTreasure>(batch(id, model, UPRIGHT), record, tile);
    // Coins can turn only outside the constrained profile, where their batch is made with
    // rotation.
    if (id == TreasureType::COIN)
        return make<CoinTreasure>(batch(id, model, !Globals::isConstrainedProfile()), record, tile);
    if (id == TreasureType::RUBY)
        return make<RubyTreasure>(batch(id, model, UPRIGHT), record, tile);
    if (id == TreasureType::CHEST)
        return make<ChestTreasure>(batch(id, model, UPRIGHT), record, tile);
    // For an id that matches no type above, `placeExtra` adds nothing and the tile stays bare.
    return nullptr;
}

}  // namespace game
