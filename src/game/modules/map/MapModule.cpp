/*
 * Builds the map component with its sounds on activation and takes both down again on
 * deactivation. Touches are held back briefly after opening. The two flags about the next visit
 * live outside the module object, so they can be set from other screens and read through static
 * methods.
 */
#include "game/modules/map/MapModule.h"

#include "framework/sound/SoundFX.h"
#include "game/Globals.h"
#include "game/controller/ApplySoundSettingsCommand.h"
#include "game/modules/map/component/MapComponent.h"
#include "game/sound/AmbientSound.h"
#include "game/sound/Music.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

struct NextVisit {
    bool lastPlayedLevelIsNew = true;
    bool playNextLevel = false;
};

runtime::PerRun<NextVisit> nextVisit;

}  // namespace

MapModule::MapModule() : Mediator(NAME) {
    core()->registerMediator(this);
}

void MapModule::activate(LevelProxy* data) {
    // Clears away a component from an earlier activation, so that two never share the UI layer.
    // Without one it returns at once.
    deactivate();
    ostrelui3d::Ostrel2DUI::clearAtlas();
    Sound::menuTheme()->play();
    AmbientSound::instance()->playMapSounds();
    executeCommand<ApplySoundSettingsCommand>();

    _component = make<MapComponent>(data);
    Globals::scene2D()->uiLayer()->addChild(_component);
    Globals::scene3D()->mouseEnabled = false;
    Globals::scene2D()->setTouchable(false);
    // The wait of 0.4 seconds keeps taps from reaching the map the moment it appears.
    tween::delayedCall(0.4, {this, &MapModule::allowTouches});
}

void MapModule::deactivate() {
    // Emptied first, so component() already returns null during the teardown and a repeated call
    // ends at the next line.
    const auto component = std::exchange(_component, nullptr);
    if (!component) return;
    Sound::menuTheme()->fadeOut(1);
    Globals::scene3D()->mouseEnabled = false;
    tween::killDelayedCallsOf(this);
    // A visit shorter than 0.4 seconds has its pending call cancelled just above, so touches are
    // restored here; otherwise the whole 2D scene would stay untouchable.
    allowTouches();

    Globals::scene2D()->uiLayer()->removeChild(component, true);
    ostrelui3d::Ostrel2DUI::clearAtlas();
    framework::SoundFX::clearPool();
    Globals::scene3D()->freeMemory();
}

void MapModule::allowTouches() {
    Globals::scene2D()->setTouchable(true);
}

bool MapModule::lastPlayedLevelIsNew() {
    return nextVisit->lastPlayedLevelIsNew;
}

void MapModule::setLastPlayedLevelIsNew(bool isNew) {
    nextVisit->lastPlayedLevelIsNew = isNew;
}

bool MapModule::playNextLevel() {
    return nextVisit->playNextLevel;
}

void MapModule::setPlayNextLevel(bool play) {
    nextVisit->playNextLevel = play;
}

}  // namespace game
