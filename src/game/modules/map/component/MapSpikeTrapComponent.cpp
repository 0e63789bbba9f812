/*
 * Moves a node up and down in an endless loop, in which retract and extend each start the other
 * when their tween ends. The tweens change the numbers in _piv, and apply copies these to the node
 * on every update.
 */
#include "game/modules/map/component/MapSpikeTrapComponent.h"

#include "framework/utils/Rnd.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

MapSpikeTrapComponent::MapSpikeTrapComponent(scene::Node& pivot, double moveSpeed)
    : _moveSpeed(moveSpeed), _inPause(Rnd::real(1, 2)), _outPause(Rnd::real(1, 2)) {
    _piv->node = &pivot;
    retract();
}

void MapSpikeTrapComponent::dispose() {
    // Clearing the node first makes any late apply do nothing; killing the tweens then breaks the
    // loop.
    _piv->node.reset();
    tween::killTweensOf(_piv);
}

void MapSpikeTrapComponent::retract() {
    // At the default speed a full cycle takes 0.2 + 0.4 seconds plus two pauses of 1 to 2 seconds
    // each.
    tween::to(*_piv, _moveSpeed / 2)
        .set(tween::field<&Piv::y>, IN_POS_Y)
        .set(tween::field<&Piv::scale>, 0.3)
        .ease(Ease::sineOut)
        .delay(_outPause)
        .onUpdate(_piv, &Piv::apply)
        .then(this, &MapSpikeTrapComponent::extend);
}

void MapSpikeTrapComponent::extend() {
    tween::to(*_piv, _moveSpeed)
        .set(tween::field<&Piv::y>, OUT_POS_Y)
        .set(tween::field<&Piv::scale>, 0.9)
        .ease(Ease::bounceOut)
        .delay(_inPause)
        .onUpdate(_piv, &Piv::apply)
        .then(this, &MapSpikeTrapComponent::retract);
}

void MapSpikeTrapComponent::Piv::apply() const {
    if (!node) return;
    node->setY(y);
    node->setScale(scale);
}

}  // namespace game
