/*
 * Lets the player aim a torch by dragging the button. `onPress` asks for a torch and goes on only
 * if the player then holds one, joining the run list. Each `run` projects the pointer onto the
 * board, asks `findLanding` whether the throw is possible, and shows the answer through button and
 * marker. `onRelease` checks once more and sends THROW_TORCH or END_TORCH, after `stopAiming` has
 * undone what the press set up.
 */
#include "game/modules/game/ui/TorchButton.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/LevelProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/model/vo/TorchVO.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/Torch.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "ostrel/element/Button.h"
#include "platform/runtime/Stage.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

constexpr std::uint32_t ORANGE = 0xFF8040;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr double STEP = 0.5;  // tiles
// With `STEP` this limits the walk to 25 tiles.
constexpr int MOST_STEPS = 50;

// Tiles are centred on whole coordinates, so 1.6 and 2.4 both fall in cell 2. The cell's y is the
// scene's z.
glm::ivec2 cellAt(Vec3 position) {
    return {roundHalfUp(position.x), roundHalfUp(position.z)};
}

const ElementVO* tileAt(Vec3 position) {
    const glm::ivec2 cell = cellAt(position);
    return LevelProxy::instance()->getTile(cell.x, cell.y);
}

// A gap has no tile and so doesn't block: a torch can fly over it.
bool blocks(const ElementVO* tile) {
    return tile && tile->blocking;
}

void addToMarkerBatch(const Ref<scene::Node>& marker) {
    MeshBatchManager::instance()->getBatch(BatchID::TORCH_MARKER)->addChild(marker);
}

}  // namespace

TorchButton::TorchButton()
    : _component(make<ostrel::Button>()),
      _aimingPoint(make<scene::Node>()),
      _marker(make<scene::Node>()) {
    _component->label()->setText("F");
    _component->setAlignH(ostrel::HAlign::RIGHT);
    _component->setAlignV(ostrel::VAlign::CENTER);
    _component->setWidthUnits(1.5);
    _component->assetBackground()->tint(ORANGE);
    _component->gesture()->onStart.add({this, &TorchButton::onPress});
    _component->gesture()->onStop.add({this, &TorchButton::onRelease});

    _marker->setVisible(false);
    addToMarkerBatch(_marker);

    const RenderFeatures& features = Globals::features();
    // Without both features `_fogLight` stays null, which is why its later uses test it.
    if (features.hasDynamicFogOverlay && features.hasDynamicFogOverlayMultipleLights) {
        _fogLight = make<FogLight>();
        _fogLight->setRadius(150);
        _fogLight->setAlpha(1);
        // `run` moves this node with the pointer.
        _fogLight->reference = _aimingPoint;
    }
}

void TorchButton::dispose() {
    // Leaving the parent or sending a notification may drop the last outside reference.
    const Ref<TorchButton> self = this;
    // A press that is still open has sent INIT_TORCH, so it is closed with END_TORCH as a release
    // would do.
    if (_aiming) {
        stopAiming();
        sendNotification(Notification::END_TORCH);
    }
    _component->removeFromParent(true);
    _marker->detach();
    if (_fogLight) std::exchange(_fogLight, nullptr)->dispose();
}

void TorchButton::onPress() {
    // Commands go first, so the action that waits for a tap finds no torch in hand and gives up.
    sendNotification(Notification::INIT_TORCH);
    const Player* player = Player::instance();
    // Nothing has been changed yet, so there is nothing to undo; `_aiming` stays false and the
    // release is ignored.
    if (!player || !player->currentTorch()) return;

    _aiming = true;
    _radius = player->currentTorch()->vo()->range;
    // Read before the drag moves the button, for `stopAiming` to restore.
    _restPosition = {_component->x(), _component->y()};
    _component->startDrag();
    _aimingPoint->setPosition(player->component()->position() + Vec3{_radius, 0, 0});
    GameModule::instance()->level()->addChild(_aimingPoint);
    addToMarkerBatch(_marker);  // that action empties the batch when it has been used
    if (_fogLight) FogOverlay::instance()->addLight(_fogLight);
    Globals::thread()->addToRunList(this);
}

void TorchButton::run(double) {
    const Player* player = Player::instance();
    // Stays empty without a player or a level, so such a frame refuses the throw.
    std::optional<Landing> landing;
    if (player && LevelProxy::instance()) {
        const Vec3 from = player->component()->position();
        const Point pointer = Globals::stage()->pointer();
        // The projected point is added to the player's position, so it counts as an offset from
        // the player.
        _aimingPoint->setPosition(
            from + Globals::get3DFrom2D(Globals::scene3D()->camera(), pointer.x, pointer.y));
        landing = findLanding(from, _aimingPoint->position());
    }

    _canThrow = landing.has_value();
    _component->setAlpha(_canThrow ? 0.5 : 0.16);
    _component->assetBackground()->tint(_canThrow ? GREEN : ORANGE);
    // Over a gap the landing exists but its tile is null: the button turns green, yet no marker is
    // shown.
    const ElementVO* tile = landing ? landing->tile : nullptr;
    _marker->setVisible(tile != nullptr);
    if (tile) _marker->setPosition(tile->tileX, 0.02, tile->tileY);
}

// Walks from the player towards the target in half-tile steps and gives up at the first blocking
// tile. The player's own tile is not tested.
std::optional<TorchButton::Landing> TorchButton::findLanding(Vec3 from, Vec3 target) const {
    const double distance = std::hypot(target.x - from.x, target.z - from.z);
    if (distance > _radius || blocks(tileAt(target))) return {};

    Vec3 reached = from;
    // Ends on reaching the target's cell. When both points share a cell the body never runs, so a
    // distance of 0 is never divided by.
    for (int step = 1; step <= MOST_STEPS && cellAt(reached) != cellAt(target); ++step) {
        // From x = 0.2 to 1.8 on one row the points are 0.7, 1.2 and 1.7; the last rounds to 2,
        // the target's cell. The cap at 1 stops a last step from overshooting.
        reached = glm::mix(from, target, std::min(step * STEP / distance, 1.0));
        if (blocks(tileAt(reached))) return {};
    }
    return Landing{tileAt(reached)};
}

void TorchButton::onRelease() {
    if (!_aiming) return;
    run(0);  // the pointer may have moved since the last frame
    // Leaves `_canThrow` and the aiming point's position as they are, since both are still needed
    // below.
    stopAiming();
    if (_canThrow) return sendNotification(Notification::THROW_TORCH, _aimingPoint->position());
    sendNotification(Notification::END_TORCH);
}

// Reverses `onPress` for a throw, a refusal and `dispose` alike. It sends nothing; the caller
// reports the outcome.
void TorchButton::stopAiming() {
    _aiming = false;
    _component->stopDrag();
    _component->setPosition(_restPosition.x, _restPosition.y);
    _component->setAlpha(1);
    _component->assetBackground()->tint(ORANGE);
    _marker->setVisible(false);
    _aimingPoint->detach();
    if (_fogLight) FogOverlay::instance()->removeLight(_fogLight);
    Globals::thread()->removeFromRunList(this);
}

}  // namespace game
