/*
 * Plays its sounds in rotation from the thread's run list, which it joins in `start` and leaves in
 * `stop`; `_started` makes repeated calls of either harmless.
 */
#include "game/modules/game/component/FootSteps.h"

#include "game/Globals.h"
#include "game/sound/Sound.h"
#include "platform/runtime/System.h"
#include "platform/scene/Node.h"

#include <utility>

namespace game {

FootSteps::FootSteps(std::vector<std::string_view> soundNames, int delayBetweenSteps,
                     scene::Node* component)
    : _soundNames(std::move(soundNames)),
      _delayBetweenSteps(delayBetweenSteps),
      _component(component) {}

void FootSteps::start() {
    if (std::exchange(_started, true)) return;
    // Drops what is left of the gap from the last walk, so that the first step need not wait for
    // it.
    _nextTime = 0;
    Globals::thread()->addToRunList(this);
}

void FootSteps::stop() {
    if (std::exchange(_started, false)) Globals::thread()->removeFromRunList(this);
}

void FootSteps::dispose() {
    _component.reset();
    stop();
}

void FootSteps::run(double) {
    if (runtime::now() <= _nextTime || _soundNames.empty()) return;
    if (_component) {
        Sound::playAreaSound(_soundNames[_index], *_component);
    } else {
        Sound::play(_soundNames[_index]);
    }
    // The index survives `stop`: with two sounds, a walk that ended on the first resumes with the
    // second.
    _index = (_index + 1) % _soundNames.size();
    _nextTime = runtime::now() + _delayBetweenSteps;
}

}  // namespace game
