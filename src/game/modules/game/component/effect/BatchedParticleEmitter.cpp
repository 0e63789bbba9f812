/*
 * Sets the particle system to this emitter's own age and place just before drawing, so emitters
 * that share it do not disturb each other.
 */
#include "game/modules/game/component/effect/BatchedParticleEmitter.h"

#include "game/Globals.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Scene.h"

namespace game {

BatchedParticleEmitter::BatchedParticleEmitter(scene::Particles& part) : part(&part) {}

void BatchedParticleEmitter::draw() {
    time += speed;
    part->setTime(time);
    part->setPosition(position);
    Globals::scene3D()->draw(*part);
}

}  // namespace game
