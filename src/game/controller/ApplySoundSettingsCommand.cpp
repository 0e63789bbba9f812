/*
 * Reads the progression's two switches and pushes them into the sound classes as master volumes of
 * 0 or 1. Nothing here watches the switches, so the command must run again after one changes.
 */
#include "game/controller/ApplySoundSettingsCommand.h"

#include "game/model/PlayerInfoProxy.h"
#include "game/sound/AmbientSound.h"
#include "game/sound/AreaSoundLoop.h"
#include "game/sound/Sound.h"
#include "ostrelui3d/element/Button.h"

namespace game {

void ApplySoundSettingsCommand::execute(framework::NoBody, Object*) {
    const PlayerProgressionVO& switches = PlayerInfoProxy::instance()->progression();

    Music::setMasterVolume(switches.musicOn ? 1 : 0);
    // A track follows the master volume only when its own is set.
    for (Music* track : {Sound::ingameTheme(), Sound::menuTheme(), Sound::mainTheme()}) {
        track->setVolume(track->volume());
    }

    const double effects = switches.soundOn ? 1 : 0;
    ostrelui3d::Button::setMasterVolume(effects);
    framework::SoundFX::setMasterVolume(effects);
    AreaSoundLoop::setMasterVolume(effects);

    // Ambience stands in for the music: this branch tests the music switch alone, not the effects
    // switch.
    if (switches.musicOn) {
        AmbientSound::instance()->stop();
    } else {
        AmbientSound::instance()->play();
    }
}

}  // namespace game
