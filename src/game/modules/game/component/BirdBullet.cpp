/*
 * Joins the thread's run list on creation and, on each run, jitters its height around a fixed
 * level and its size.
 */
#include "game/modules/game/component/BirdBullet.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/vo/ElementVO.h"

namespace game {

namespace {

constexpr double HEIGHT = 1.5;

}  // namespace

BirdBullet::BirdBullet(ElementVO* covered) : tile(covered) {
    setY(HEIGHT);
    Globals::thread()->addToRunList(this);
}

void BirdBullet::dispose() {
    // Keeps the bullet alive until the end of this method, whatever references the calls below
    // release.
    const Ref<BirdBullet> self = this;
    Globals::thread()->removeFromRunList(this);
    tile.reset();
    Node::dispose();
}

void BirdBullet::run(double) {
    setY(HEIGHT + framework::Rnd::real(-0.02, 0.02));
    setScale(framework::Rnd::real(0.98, 1.08));
}

}  // namespace game
