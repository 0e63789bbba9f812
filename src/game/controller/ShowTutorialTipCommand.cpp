/*
 * Shows a tile's tip as help text, a HUD marker and arrows over the linked tiles. Old arrows are
 * cleared first, so tips do not pile up; the id "clear" stops there.
 */
#include "game/controller/ShowTutorialTipCommand.h"

#include "game/model/vo/ElementVO.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/effect/TutorialMarkerManager.h"
#include "game/modules/game/ui/hud/HUDMediator.h"

namespace game {

void ShowTutorialTipCommand::execute(ElementVO* tile, Object*) {
    const TileProperties& tip = tile->properties;
    const bool clears = tip.id == "clear";
    Player::instance()->showHelpText(tip.id);

    TutorialMarkerManager& arrows = *TutorialMarkerManager::instance();
    arrows.clearAllMarkers();
    if (HUDMediator* hud = HUDMediator::instance())
        hud->showMarker(clears ? "clear" : tip.uiMarker);
    if (clears) return;
    double delay = 0;
    for (ElementVO* linked : tile->links) {
        arrows.create3DMarker(*linked, delay);
        // Staggers the arrows: three links start at 0, 0.2 and 0.4.
        delay += 0.2;
    }
}

}  // namespace game
