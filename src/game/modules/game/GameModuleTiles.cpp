// What happens as a character steps onto a tile, and off it.
#include "game/modules/game/GameModule.h"

#include "framework/utils/Rnd.h"
#include "game/controller/ShowTutorialTipCommand.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/ActionTileID.h"
#include "game/modules/game/NPCType.h"
#include "game/modules/game/actiontile/Activator.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/creature/Eva.h"
#include "game/modules/game/component/effect/TutorialMarker.h"
#include "game/modules/game/extra/BaseExtra.h"
#include "game/sound/Sound.h"

namespace game {

namespace {

NPCVO* evaOn(const ElementVO& tile) {
    auto* creature = tile.extraAs<NPCVO>();
    return creature && creature->id == NPCType::EVA ? creature : nullptr;
}

/// Of a tip or a summons. False when they are used up.
template <class Properties>
bool spendTrigger(Properties& properties) {
    if (properties.infiniteTriggers) return true;
    if (properties.triggerCount <= 0) return false;
    --properties.triggerCount;
    return true;
}

void meet(IActionTile& actionTile, Character& character) {
    if (actionTile.isFalldown()) {
        character.falldown();
    } else if (actionTile.isKilling()) {
        character.kill(&actionTile);
    } else {
        actionTile.triggerEnter(&character);
    }
}

}  // namespace

void GameModule::tileEntered(ElementVO& tile, Character& character) {
    if (tile.actionTile) meet(*tile.actionTile, character);

    // An activator keeps its arrow until it is entered from a side that presses it.
    const auto arrow = tile.tutorialMarker.lock();
    if (arrow && !dynamic_cast<Activator*>(tile.actionTile.get())) arrow->dispose();

    if (tile.id == ActionTileID::TUTORIAL_TIP) {
        if (spendTrigger(tile.properties)) executeCommand<ShowTutorialTipCommand>(&tile);
    } else if (!tile.links.empty() && !tile.extraAs<WeightVO>()) {
        pressLinks(tile);
    }

    pickUp(tile);
    if (&character == _player && _exitOpen && &tile == _levelProxy->endTile()) completeLevel();
}

void GameModule::tileLeft(ElementVO& tile, Character* character) {
    if (tile.actionTile) tile.actionTile->triggerLeave(character);
    if (tile.extraAs<WeightVO>() || tile.smallMummy) return;
    // A decoy that vanishes at the player's feet leaves the plate to him.
    if (!character && _player->currentTile() == &tile) return;
    for (const ElementVO* linked : tile.links) {
        if (linked->actionTile) linked->actionTile->triggerLeave(nullptr, &tile);
    }
}

void GameModule::pressLinks(ElementVO& tile) {
    if (tile.links.front()->extra) return summonEva(tile);
    bool pressedAny = false;
    for (const ElementVO* linked : tile.links) {
        if (!linked->actionTile) continue;
        // A decoy holds the plate already, and a second press would put a flip-flop out of step.
        if (tile.smallMummy && linked->properties.flipFlop) continue;
        linked->actionTile->triggerByTile(nullptr, &tile);
        pressedAny = true;
    }
    if (pressedAny) Sound::play(Sound::TRIGGER_ACTIVATE);
}

void GameModule::summonEva(ElementVO& plate) {
    NPCVO* first = evaOn(*plate.links.front());
    if (!first || Eva::count() > 0 || !spendTrigger(first->properties)) return;
    const ElementVO& spot = *plate.links[framework::Rnd::integer(0, double(plate.links.size()))];
    NPCVO* record = evaOn(spot);
    addCreature(*make<Eva>(record ? *record : *first), spot.tileX, spot.tileY);
}

void GameModule::pickUp(ElementVO& tile) {
    BaseExtra* object = tile.extra ? tile.extra->element.get() : nullptr;
    if (!object || object->collected()) return;
    if (auto* weight = tile.extraAs<WeightVO>()) {
        if (_player->currentWeight()) return;
        _player->setCurrentWeight(weight);
        return object->collect();
    }
    object->collect();
    setScore(_score + GameDataProxy::instance()->getItemScore(tile.extra->id));
    setTreasures(_treasures + 1);
    checkExit();
}

}  // namespace game
