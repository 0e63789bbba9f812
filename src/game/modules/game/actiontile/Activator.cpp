/*
 * Decides whether a step presses the plate, lights it up and reports the press to `GameModule`,
 * which counts it towards the exit. The tile id picks an entry test from a table, and the test
 * judges the walker's direction of travel. A pressed plate ignores further steps until `reset`
 * puts it out.
 */
#include "game/modules/game/actiontile/Activator.h"

#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Character.h"
#include "game/modules/game/component/FogGlow.h"
#include "game/modules/game/component/effect/TutorialMarker.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

#include <array>

namespace game {

namespace {

/// The ways of travel that a plate can accept.
enum Way : unsigned { UP = 1, RIGHT = 2, DOWN = 4, LEFT = 8 };

// Turns the step into bits and accepts it if any bit is among `ways`. For UP | RIGHT, which is 3,
// a step of (1, 0) gives 2 and passes, while (0, -1) gives 4 and fails. A step of (0, 0) has no
// bits and always fails.
template <unsigned ways>
bool along(int dx, int dy) {
    const unsigned step =
        (dy > 0 ? UP : 0U) | (dx > 0 ? RIGHT : 0U) | (dy < 0 ? DOWN : 0U) | (dx < 0 ? LEFT : 0U);
    return (step & ways) != 0;
}

// The array size must change with the rows: too large a size would leave entries with an empty id
// and a null test.
constexpr std::array<std::pair<std::string_view, Activator::EntryTest>, 15> ENTRY_TESTS{{
    {"tile1", [](int, int) { return true; }},
    {"tile2", along<RIGHT>},
    {"tile3", along<LEFT>},
    {"tile4", along<DOWN>},
    {"tile5", along<UP>},
    {"tile6", along<UP | RIGHT>},
    {"tile7", along<DOWN | RIGHT>},
    {"tile8", along<DOWN | LEFT>},
    {"tile9", along<UP | LEFT>},
    {"tile10", along<UP | DOWN | LEFT>},
    {"tile11", along<UP | DOWN | RIGHT>},
    {"tile12", along<UP | LEFT | RIGHT>},
    {"tile13", along<DOWN | LEFT | RIGHT>},
    {"tile14", along<UP | DOWN>},
    {"tile15", along<LEFT | RIGHT>},
}};

}  // namespace

Activator::EntryTest Activator::entryTestOf(std::string_view tileId) {
    for (const auto& [id, test] : ENTRY_TESTS) {
        if (id == tileId) return test;
    }
    return nullptr;
}

Activator::Activator(scene::MeshBatch& meshBatch, ElementVO& tile, EntryTest test)
    : BaseActionTile(&meshBatch, tile),
      _test(test),
      _pivot(addPart({0, 0.18, 0})),
      _fogGlow(make<FogGlow>(tile.pivot, 100)) {
    // `addPart` has hung the glow in the batch; it stays out of sight until `activate` adds it
    // again, yet remains listed for the base class to dispose.
    _pivot->detach();
}

void Activator::dispose() {
    _fogGlow->show(false);
    BaseActionTile::dispose();
}

void Activator::reset() {
    setActivated(false);
    _pivot->detach();
    _fogGlow->show(false);
}

void Activator::triggerEnter(Visitor* character, ElementVO*) {
    const auto* walker = dynamic_cast<Character*>(character);
    // The cast also gives null for a null visitor, so only a character can press the plate.
    if (_activated || !walker || !_test || !_test(walker->moveDirX(), walker->moveDirY())) return;
    activate();
    GameModule::instance()->activateTile(*_tile);
}

void Activator::activate(bool playSound) {
    setActivated(true);
    // `GameModule::tileEntered` leaves the arrow of an activator alone, so it is removed here. It
    // may be gone already, hence the lock.
    if (const auto marker = _tile->tutorialMarker.lock()) marker->dispose();
    _meshBatch->addChild(_pivot);
    _pivot->setScale(2);
    tween::to(*_pivot, 0.8).set(scene::SCALE_X, 1).ease(Ease::bounceOut);
    _fogGlow->show(true);
    if (playSound) Sound::play(Sound::ACTIVATOR);
}

}  // namespace game
