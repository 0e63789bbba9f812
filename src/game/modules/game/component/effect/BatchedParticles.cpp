/*
 * Keeps a list of emitters and draws them one after another, each drawing its system before the
 * next may change it.
 */
#include "game/modules/game/component/effect/BatchedParticles.h"

#include "game/modules/game/component/effect/BatchedParticleEmitter.h"
#include "platform/runtime/PerRun.h"

#include <algorithm>

namespace game {
namespace {

// A weak link, so being the current batch does not keep the object alive.
runtime::PerRun<Weak<BatchedParticles>> current;

}  // namespace

BatchedParticles::BatchedParticles() {
    *current = this;
}

BatchedParticles* BatchedParticles::instance() {
    return *current;
}

void BatchedParticles::addEmitter(BatchedParticleEmitter& emitter) {
    // An emitter ages whenever it is drawn, so one listed twice would run at double speed.
    if (std::ranges::count(_emitters, &emitter, &Ref<BatchedParticleEmitter>::get) == 0) {
        _emitters.emplace_back(&emitter);
    }
}

void BatchedParticles::removeEmitter(BatchedParticleEmitter& emitter) {
    std::erase_if(_emitters, [&](const auto& listed) { return listed == &emitter; });
}

void BatchedParticles::draw() {
    for (const auto& emitter : _emitters)
        emitter->draw();
}

void BatchedParticles::dispose() {
    _emitters.clear();
    current->reset();
}

}  // namespace game
