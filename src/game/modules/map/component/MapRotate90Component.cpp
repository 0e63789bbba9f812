/*
 * Picks a random start, sense and pace for one pivot, then keeps turning it by quarters through a
 * delayed call that renews itself until dispose kills it.
 */
#include "game/modules/map/component/MapRotate90Component.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/modules/game/component/RotationComponent.h"
#include "platform/tween/Tween.h"

namespace game {

using framework::Rnd;

MapRotate90Component::MapRotate90Component(scene::Node& pivot)
    : _rotation(make<RotationComponent>(pivot)),
      _step(Rnd::sign()),
      _interval(Rnd::real(0.5, 2)),
      _direction(Rnd::integer(0, 4)) {
    _rotation->setRotY(_direction * 90);
    turn();
}

void MapRotate90Component::dispose() {
    _rotation->dispose();
    tween::killDelayedCallsOf(this);
}

void MapRotate90Component::turn() {
    // Adding 4 keeps the dividend from going negative: from 0 with step -1 it gives 3, and from 3
    // with step +1 it gives 0.
    _direction = (_direction + _step + 4) % 4;
    const auto [x, z] = Globals::getDirs(_direction);
    _rotation->rotateY(x, z, 0.25);
    tween::delayedCall(_interval, {this, &MapRotate90Component::turn});
}

}  // namespace game
