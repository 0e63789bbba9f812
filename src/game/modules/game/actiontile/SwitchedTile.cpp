/*
 * Turns presses and releases into changes of `activated`, which switchTo() hands to the subclass
 * through applyState(). A flip-flop with several plates derives its state from those held; any
 * other tile toggles and counts its presses.
 */
#include "game/modules/game/actiontile/SwitchedTile.h"

#include <utility>

namespace game {

void SwitchedTile::reset() {
    BaseActionTile::reset();
    setActivated(_tile->properties.activated);
    _triggerCount = _tile->properties.triggerCount;
    _infiniteTriggers = _triggerCount == 0;
    _awaitsRelease = false;
}

void SwitchedTile::triggerEnter(Visitor* character, ElementVO* triggerTile) {
    if (character || pressesSpent()) return;
    if (needsAllPlates()) {
        if (acceptPress(triggerTile)) switchTo(!_tile->properties.activated);
    } else if (!postpone(Cause::Press, triggerTile)) {
        spendPress(triggerTile);
        switchTo(!_activated);
    }
}

void SwitchedTile::triggerLeave(Visitor* character, ElementVO* triggerTile) {
    if (character || !_flipFlop) return;
    // Comes first, because allTriggersActivated() reads the overlays.
    setOverlay(triggerTile, false);
    if (needsAllPlates()) {
        if (!allTriggersActivated()) switchTo(_tile->properties.activated);
        return;
    }
    // Once the presses are spent, only the release of the last one still counts.
    if (!std::exchange(_awaitsRelease, false) && pressesSpent()) return;
    if (!postpone(Cause::Release, triggerTile)) switchTo(!_activated);
}

void SwitchedTile::switchTo(bool activated) {
    if (activated == _activated) return;
    setActivated(activated);
    applyState();
}

void SwitchedTile::spendPress(ElementVO* triggerTile) {
    if (!_infiniteTriggers) --_triggerCount;
    // With a `triggerCount` of 1, the press leaves 0 but its release still toggles a flip-flop
    // back. Later presses and releases then do nothing.
    _awaitsRelease = true;
    toggleOverlay(triggerTile);
}

}  // namespace game
