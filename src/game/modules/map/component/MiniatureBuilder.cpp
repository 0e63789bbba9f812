/*
 * Builds one miniature by walking through the tiles of a level and hanging nodes into the map's
 * shared batches. For each tile, add sets _spot, which every later step reads, and then places the
 * tile, its pillar and its extra in that order. The order matters because addTile draws the yaw
 * that addPillar uses. Lights and animations are gathered in the result, along with the bounds of
 * the cells.
 */
#include "game/modules/map/component/MiniatureBuilder.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/NPCType.h"
#include "game/modules/game/component/effect/AreaLight.h"
#include "game/modules/map/component/MapBatches.h"
#include "game/modules/map/component/MapRotate90Component.h"
#include "game/modules/map/component/MapSpikeTrapComponent.h"

namespace game {
namespace {

using framework::Rnd;
using Id = ActionTileID;

/// Two cells wide, so it neither tilts nor stands on the middle of its cell.
constexpr std::string_view SARCOPHAGUS = "scenery3";

bool isScenery(std::string_view id) {
    return id.starts_with("scenery");
}

}  // namespace

MiniatureBuilder::Miniature MiniatureBuilder::build(const LevelDocument& document,
                                                    const MapBatches& batches, scene::Node& root,
                                                    Vec3 origin) {
    MiniatureBuilder builder{batches, root, origin};
    for (const TileEntry& entry : document.tiles)
        builder.add(entry);
    // The bounds start inverted, so a minimum still above the maximum means that no tile was
    // counted. Lights do not count, so a level of lights alone also gets the floor tile.
    if (builder._miniature.min.x > builder._miniature.max.x) {
        builder.add({.id = std::string(Id::NEUTRAL)});
    }
    // A member is not moved implicitly on return, so without std::move the whole result would be
    // copied.
    return std::move(builder._miniature);
}

MiniatureBuilder::MiniatureBuilder(const MapBatches& batches, scene::Node& root, Vec3 origin)
    : _batches(batches), _root(root), _origin(origin) {}

void MiniatureBuilder::add(const TileEntry& entry) {
    const int reach = Globals::features().mapMaxThumbDimension;
    // Cells further out than the limit are left out of both the picture and the bounds. A limit of
    // 5 keeps -5 to 5 on either axis.
    if (std::abs(entry.x) > reach || std::abs(entry.y) > reach) return;
    // A cell's y runs along the world's z: cell (2, -3) with its origin at (10, 0, 10) lies at
    // (12, 0, 7).
    _spot = _origin + Vec3{entry.x, 0, entry.y};
    if (entry.id == Id::AREA_LIGHT) return addLight(entry.properties.value_or(TileProperties{}));

    auto& [objects, min, max] = _miniature;
    // The bounds grow before the batch is looked up, so a tile without a batch still widens them.
    min = {std::min(min.x, entry.x), std::min(min.y, entry.y)};
    max = {std::max(max.x, entry.x), std::max(max.y, entry.y)};

    scene::MeshBatch* batch = _batches.get(entry.id);
    if (!batch) return;
    addTile(entry.id, *batch);
    addPillar(entry.id);
    addExtra(entry.extra);
}

void MiniatureBuilder::addLight(const TileProperties& properties) {
    if (!Globals::features().hasMapAreaLights) return;
    const auto light = make<AreaLight>(*AssetsProxy::instance()->getAreaLight());
    light->init(properties);
    light->setX(_spot.x);
    light->setZ(_spot.z);
    // A light hangs directly under the root, since it belongs to no batch.
    _root.addChild(light);
    _miniature.objects.emplace_back(light);
}

void MiniatureBuilder::addTile(std::string_view id, scene::MeshBatch& batch) {
    const bool standsOnFloor = id == Id::JUMP_PAD || id == Id::BIRD_TRAP || id == Id::FIRE_BOWL;
    // groundOf may return null, in which case place attaches nothing and the new node is dropped
    // at once.
    place(standsOnFloor ? _batches.get(Id::NEUTRAL) : _batches.groundOf(id));
    // A teleporter gets no node from its own batch and draws no yaw, so _yaw keeps its previous
    // value for the pillar.
    if (id == Id::TELEPORTER) return;

    const auto node = place(&batch);
    shapeTrap(id, *node, batch);
    // Half a cell to the right is the middle of its two cells: at x = 4 it stands at 4.5.
    if (id == SARCOPHAGUS) node->setX(_spot.x + 0.5);

    const bool tilts = isScenery(id) && id != SARCOPHAGUS;
    if (tilts) {
        node->rotateX(Rnd::real(-5, 5));
        node->rotateZ(Rnd::real(-5, 5));
    }
    _yaw = tilts ? Rnd::real(-10, 10) : Rnd::real(-5, 5);
    node->rotateY(_yaw);
}

void MiniatureBuilder::shapeTrap(std::string_view id, scene::Node& node, scene::MeshBatch& batch) {
    if (id == Id::SPIKE_TRAP_INTERVAL) {
        shapeSinking(node, 0.4);
    } else if (id == Id::BLOCKER) {
        node.setScaleX(0.8);
        shapeSinking(node, 1);
    } else if (id == Id::TRAP_DOOR) {
        node.setPosition(_spot + Vec3{-0.39, 0.05, 0});
        node.rotateZ(Rnd::real(-15, 0));
    } else if (id == Id::JUMP_PAD || id == Id::BIRD_TRAP) {
        shapeTurning(node);
    } else if (id == Id::BOARD_TRAP) {
        // Three planks share the batch: two new nodes and the one that addTile has already placed.
        // Even with the largest shifts, neighbours stay 0.3 - 0.08 = 0.22 apart.
        shapePlank(*place(&batch), -0.3);
        shapePlank(*place(&batch), 0);
        shapePlank(node, 0.3);
    } else if (id == Id::RUMBO_BALLS) {
        node.setScale(0.65);
        node.rotateX(Rnd::integer(0, 359));
    }
}

void MiniatureBuilder::shapeSinking(scene::Node& node, double moveSeconds) {
    // This is the final height where animations are off; otherwise the component takes over the
    // height as its tweens run.
    node.setY(Rnd::real(-0.05, -0.3));
    if (Globals::features().hasMapAnimations) {
        _miniature.objects.emplace_back(make<MapSpikeTrapComponent>(node, moveSeconds));
    }
}

void MiniatureBuilder::shapeTurning(scene::Node& node) {
    if (Globals::features().hasMapAnimations) {
        _miniature.objects.emplace_back(make<MapRotate90Component>(node));
    } else {
        node.rotateY(Rnd::integer(0, 5) * 90);
    }
}

void MiniatureBuilder::shapePlank(scene::Node& plank, double offset) const {
    plank.setPosition(_spot + Vec3{offset + Rnd::real(-0.04, 0.04), 0.05, Rnd::real(-0.01, 0.01)});
    plank.setScaleZ(Rnd::real(1, 1.3));
    plank.setRotation(0, Rnd::real(-5, 5), 0);
}

void MiniatureBuilder::addPillar(std::string_view id) {
    // A sunken blocker needs its pillar to hide in.
    const bool wanted = !Globals::isConstrainedProfile() || id == Id::BLOCKER ||
                        (!isScenery(id) && _thinning.nextChance(0.7));
    // On a constrained profile, _thinning decides for tiles other than blockers and scenery. Its
    // fixed seed starts afresh with each builder, so the same level always loses the same pillars.
    if (wanted) place(_batches.get(fmt::format("pillar{}", Rnd::integer(1, 3))))->rotateY(_yaw);
}

void MiniatureBuilder::addExtra(std::string_view id) {
    scene::MeshBatch* batch = _batches.get(id);
    // No extra, or one without a batch, also means no shadow.
    if (!batch) return;
    const auto shadow = place(_batches.get(MapBatches::SHADOW));
    shadow->setY(0.2);

    const auto extra = place(batch);
    // A weight faces 180 degrees give or take 10 and keeps the height of its cell; other extras
    // vary by 20 and are raised.
    const bool isWeight = id == "weight0";
    extra->rotateY(isWeight ? Rnd::real(170, 190) : Rnd::real(160, 200));
    if (id == NPCType::FAT_MUMMY || id == NPCType::ANUBIS) {
        extra->setY(0.2);
    } else if (id == NPCType::THIN_MUMMY || id == NPCType::EVA) {
        extra->setY(0.06);
    } else if (!isWeight) {
        extra->setY(0.4);
        shadow->setScale(0.75);
    }
}

Ref<scene::Node> MiniatureBuilder::place(scene::MeshBatch* batch) const {
    // The result is never null, so callers can shape it without a check even when the batch is
    // missing.
    auto node = make<scene::Node>();
    node->setPosition(_spot);
    if (batch) batch->addChild(node);
    return node;
}

}  // namespace game
