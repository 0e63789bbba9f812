#include "game/modules/game/component/BlobShadow.h"

#include "framework/utils/Rnd.h"

namespace game {

BlobShadow::BlobShadow() {
    // Each at a height of its own, so that two that overlap do not flicker.
    setY(framework::Rnd::real(0.01, 0.02));
}

}  // namespace game
