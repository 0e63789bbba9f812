/*
 * Creates markers in the running level and remembers them, so that they can be disposed of
 * together. The constructor registers the object with the core, which is where `instance` looks it
 * up by name.
 */
#include "game/modules/game/component/effect/TutorialMarkerManager.h"

#include "game/model/vo/ElementVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/effect/TutorialMarker.h"

namespace game {

TutorialMarkerManager::TutorialMarkerManager() : Mediator(NAME) {
    core()->registerMediator(this);
}

TutorialMarkerManager* TutorialMarkerManager::instance() {
    return dynamic_cast<TutorialMarkerManager*>(
        framework::Core::getInstance()->retrieveMediator(NAME));
}

void TutorialMarkerManager::create3DMarker(ElementVO& tile, double delay) {
    const auto marker = make<TutorialMarker>(tile, delay);
    // The tile's y is the scene's z.
    marker->setPosition(tile.tileX, 0, tile.tileY);
    GameModule::instance()->level()->addChild(marker);
    _markers.emplace_back(marker);
}

void TutorialMarkerManager::clearAllMarkers() {
    for (const auto& marker : _markers)
        marker->dispose();
    // `dispose` doesn't take a marker off this list, so the list is emptied separately.
    _markers.clear();
}

void TutorialMarkerManager::dispose() {
    clearAllMarkers();
    Mediator::dispose();
}

}  // namespace game
