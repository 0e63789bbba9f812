/*
 * Shows a figure that copies a ball's position on each run and turns by the ball's own `spin`. The
 * ball's end event or a direct call detaches it.
 */
#include "game/modules/game/component/PlayerRolled.h"

#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/RumboBall.h"

namespace game {

PlayerRolled::PlayerRolled() : _component(AssetsProxy::instance()->getPlayerRolled()) {
    _component->setScale(1.56);
    _component->setRotation(0, 57, 0);
    GameModule::instance()->level()->addChild(this);
}

void PlayerRolled::init(RumboBall& reference) {
    _reference = &reference;
    reference.onEnd.add({this, &PlayerRolled::dispose});
    setPosition(reference.position());
    // Clears the turns that `spin` piled up during an earlier ride.
    setRotation(0, 0, 0);
    addChild(_component);
    Globals::thread()->addToRunList(this);
}

void PlayerRolled::run(double dt) {
    if (!_reference) return;
    setPosition(_reference->position());
    _reference->spin(*this, dt);
}

void PlayerRolled::dispose() {
    // On a direct call the ball may still be rolling, and its end must not call back here.
    if (_reference) _reference->onEnd.remove({this, &PlayerRolled::dispose});
    _reference.reset();
    _component->detach();
    Globals::thread()->removeFromRunList(this);
}

}  // namespace game
