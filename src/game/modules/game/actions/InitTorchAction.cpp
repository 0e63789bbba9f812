/*
 * Sends rays out from the player's tile, marks each tile they reach, then turns a click on a
 * marked tile into THROW_TORCH. The markers in the batch and the entries in `_validTiles` are made
 * together and must be cleared together, as clicks are checked against the entries alone. Every
 * way out, from a throw to a level reset, goes through `dispose`.
 */
#include "game/modules/game/actions/InitTorchAction.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/LevelProxy.h"
#include "game/model/vo/TorchVO.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/Torch.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/display/Stage.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

std::string keyOfCell(int x, int y) {
    // The separator keeps cells apart: (1, 23) gives "1_23" and (12, 3) gives "12_3".
    return fmt::format("{}_{}", x, y);
}

}  // namespace

void InitTorchAction::execute(framework::NoBody, Object*) {
    const Player* player = Player::instance();
    if (!player || !player->currentTorch()) return dispose();

    _batch = MeshBatchManager::instance()->getBatch(BatchID::TORCH_MARKER);
    _radius = player->currentTorch()->vo()->range;
    // 36 rays, 10 degrees apart, cover the full circle.
    for (int degrees = 0; degrees < 360; degrees += 10)
        markAlong(*player->currentTile(), toRadians(degrees));

    addNotificationListener(Notification::END_TORCH, {this, &InitTorchAction::dispose});
    addNotificationListener(Notification::PLAYER_DIED, {this, &InitTorchAction::dispose});
    addNotificationListener(Notification::ACTIVATE_MODULE, {this, &InitTorchAction::dispose});
    addNotificationListener(Notification::THROW_TORCH, {this, &InitTorchAction::dispose});
    addNotificationListener(Notification::RESET_LEVEL, {this, &InitTorchAction::dispose});
    display::classicStage().onMouse.add({this, &InitTorchAction::onMouse});
}

void InitTorchAction::dispose() {
    display::classicStage().onMouse.removeAllOf(this);
    // The batch is still null when `execute` gave up early. Otherwise all its children go, whoever
    // added them.
    if (_batch) _batch->removeChildren();
    _batch.reset();
    _validTiles.dispose();
    AdvancedCommand::dispose();
}

// The torch flies over gaps, but not through what blocks the way.
void InitTorchAction::markAlong(const ElementVO& from, double angle) {
    // Starts at 1, so the player's own tile is left out, and stops short of the radius: a range of
    // 4 tries distances 1 to 3.
    for (int distance = 1; distance < _radius; ++distance) {
        const int x = roundHalfUp(from.tileX + std::cos(angle) * distance);
        const int y = roundHalfUp(from.tileY + std::sin(angle) * distance);
        ElementVO* tile = LevelProxy::instance()->getTile(x, y);
        if (!tile) continue;
        if (tile->blocking) return;
        // Neighbouring rays share tiles near the player: at distance 1, both 0 and 10 degrees
        // round to (1, 0). The ray must go on past such a tile, as it may part from the other
        // further out.
        if (_validTiles.hasKey(keyOfCell(x, y))) continue;
        _validTiles.put(keyOfCell(x, y), tile);
        const auto marker = make<scene::Node>();
        marker->setPosition(x, 0.15, y);
        _batch->addChild(marker);
    }
}

void InitTorchAction::onMouse(const display::MouseEvent& event) {
    const GameModule& game = *GameModule::instance();
    if (event.type != display::MouseEvent::Type::Click || Globals::isPaused()) return;
    if (!game.isPlaying() || Player::instance()->isDead()) return;
    const Vec3 target =
        game.cameraPivot()->worldPosition() +
        Globals::get3DFrom2D(Globals::scene3D()->camera(), event.global.x, event.global.y);
    // This command listens for the same notification and ends on it, so one set of markers gives
    // one throw.
    if (isInReach(target)) sendNotification(Notification::THROW_TORCH, target);
}

// Measures from where the player is now, though the tiles were marked from where he stood at the
// start. With a radius of 4, an offset of (2.6, 1.2) rounds to (3, 1), about 3.16 away, and passes
// if that tile is marked.
bool InitTorchAction::isInReach(Vec3 target) const {
    const Vec3 way = target - Player::instance()->component()->position();
    return std::hypot(roundHalfUp(way.x), roundHalfUp(way.z)) <= _radius &&
           _validTiles.hasKey(keyOfCell(roundHalfUp(target.x), roundHalfUp(target.z)));
}

}  // namespace game
