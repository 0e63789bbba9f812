/*
 * Stages a scuffle: begin puts the mummy on the player and draws a random spin, and step turns it
 * and spaces the punches 100 to 300 ms apart.
 */
#include "game/modules/game/component/creature/Brawl.h"

#include "framework/utils/Rnd.h"
#include "game/sound/Sound.h"
#include "platform/runtime/System.h"
#include "platform/scene/Node.h"

namespace game {

using framework::Rnd;

void Brawl::begin(scene::Node& mummy, const scene::Node& player) {
    mummy.gotoAndPlay("fight", 15);
    mummy.setPosition(player.position());
    mummy.setScale(0.8);
    _spin = Rnd::real(0.3, 2);
    // Turns either way, but never slower than 0.3.
    _spin *= Rnd::sign();
    _nextPunch = 0;
}

void Brawl::step(scene::Node& body) {
    body.rotateY(_spin);
    if (runtime::now() <= _nextPunch) return;
    Sound::play(Sound::PUNCH);
    _nextPunch = runtime::now() + Rnd::integer(100, 300);
}

}  // namespace game
