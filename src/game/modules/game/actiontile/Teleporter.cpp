/*
 * Marks a tile with beams and a fog glow for as long as it lives, and passes a character that
 * enters on to the first linked tile.
 */
#include "game/modules/game/actiontile/Teleporter.h"

#include "game/Globals.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/component/Character.h"
#include "game/modules/game/component/FogGlow.h"
#include "game/modules/game/component/effect/TeleporterBeams.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/MeshBatchManager.h"

namespace game {

Teleporter::Teleporter(ElementVO& tile)
    : BaseActionTile(nullptr, tile),
      _beams(make<TeleporterBeams>()),
      _fogGlow(make<FogGlow>(tile.pivot, Globals::stageWidth() * 0.1, 50)) {
    _beams->setX(tile.tileX);
    _beams->setZ(tile.tileY);
    MeshBatchManager::instance()->getBatch(BatchID::TELEPORTER_BEAMS)->addChild(_beams);
    _fogGlow->show(true);
}

void Teleporter::dispose() {
    // The beams were not made by addPart(), so the base class does not remove them.
    _beams->detach();
    _beams->dispose();
    _fogGlow->show(false);
    BaseActionTile::dispose();
}

void Teleporter::triggerEnter(Visitor* character, ElementVO*) {
    auto* traveller = dynamic_cast<Character*>(character);
    // The cast also gives null for a press without a visitor, which therefore teleports nobody.
    if (!traveller || _tile->links.empty()) return;
    Sound::play(Sound::TELEPORTER);
    traveller->teleport(*_tile->links.front());
}

}  // namespace game
