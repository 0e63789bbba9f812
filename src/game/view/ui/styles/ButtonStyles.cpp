/*
 * Loads the pictures of a button style when it is made, but looks up its sound afresh on each
 * request.
 */
#include "game/view/ui/styles/ButtonStyles.h"

#include "framework/sound/SoundFX.h"
#include "game/model/AssetsProxy.h"
#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"

namespace game {

GameButtonStyle::GameButtonStyle(const Look& look) : _label(look.label), _clicks(look.clicks) {
    setUpState(AssetsProxy::instance()->getUITexture(look.up));
    setDownState(AssetsProxy::instance()->getUITexture(look.down));
}

Ref<audio::Sound> GameButtonStyle::sound() const {
    return _clicks ? framework::SoundFX::getSound("sound_menu_navigation1") : nullptr;
}

StartButtonStyle::StartButtonStyle()
    : GameButtonStyle(
          {.up = "start_button", .label = StartButtonTextStyle::instance(), .clicks = true}) {
    // Comes after the base has set the picture, whose height it needs: 200 pixels give a margin of
    // -20 on the shared label style.
    StartButtonTextStyle::instance()->setMarginTop(-toInt(upState()->height() / 10));
}

}  // namespace game
