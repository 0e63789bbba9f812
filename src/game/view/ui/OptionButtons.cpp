/*
 * Buttons for the options, some of which act on a tap while others only supply a picture and leave
 * the tap to their owner. The two sound toggles share one path: a tap writes the button's state
 * into the player's progression, saves it, and runs the command that applies it. The way back to
 * the menu waits until the curtain is down before it asks for the module.
 */
#include "game/view/ui/OptionButtons.h"

#include "framework/mvc/core/Core.h"
#include "game/Notification.h"
#include "game/controller/ApplySoundSettingsCommand.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/map/ui/CreditsPanel.h"
#include "game/sound/Sound.h"
#include "game/view/ui/Fader.h"
#include "game/view/ui/Widgets.h"
#include "ostrelui3d/Ostrel2DUI.h"

namespace game {

using framework::Core;

namespace {

Ref<ostrelui3d::IButtonStyle> plainStyle(std::string_view picture) {
    const auto style = make<ostrelui3d::DefaultButtonStyle>();
    style->setUpState(ui::texture(picture));
    style->setDownState(ui::texture(picture));
    return style;
}

void click() {
    Sound::play(Sound::EVA_STEP2);
}

}  // namespace

// A pointer to member picks the flag, so one class serves both music and sound.
SettingButton::SettingButton(Ref<ostrelui3d::IButtonStyle> style,
                             bool PlayerProgressionVO::* setting)
    : Button(std::move(style)), _setting(setting) {
    setIsToggle(true);
    setSelected(PlayerInfoProxy::instance()->progression().*_setting);
    onTap.add({this, &SettingButton::store});
}

void SettingButton::store() {
    click();
    // Takes selected() as the new value, so the toggle must have flipped before onTap fires.
    PlayerInfoProxy::instance()->progression().*_setting = selected();
    PlayerInfoProxy::instance()->save();
    Core::getInstance()->executeCommand<ApplySoundSettingsCommand>();
}

MusicOptionButton::MusicOptionButton()
    : SettingButton(make<MusicButtonStyle>(), &PlayerProgressionVO::musicOn) {}

SoundOptionButton::SoundOptionButton()
    : SettingButton(make<SoundButtonStyle>(), &PlayerProgressionVO::soundOn) {}

PlayerNameOptionButton::PlayerNameOptionButton() : Button(plainStyle("options_namechange")) {}

CreditsOptionButton::CreditsOptionButton() : Button(plainStyle("options_credits")) {
    onTap.add([] {
        click();
        make<CreditsPanel>();
    });
}

ImprintOptionButton::ImprintOptionButton() : Button(plainStyle("impressum_button")) {
    ui::align(*this, ui::HAlign::RIGHT, ui::VAlign::BOTTOM);
    setMarginRight(15);
    setMarginBottom(15);
}

void ImprintOptionButton::playTapSound() {
    click();
}

CloseOptionButton::CloseOptionButton() : Button(plainStyle("options_close")) {
    setMarginLeft(toInt(0.02 * ostrelui3d::Ostrel2DUI::stageWidth()));
    onTap.add({this, &CloseOptionButton::leave});
}

void CloseOptionButton::leave() {
    click();
    // A second tap during the fade would otherwise register the change of module twice.
    setTouchable(false);
    Fader::instance()->onFadedIn.once([] {
        Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MENU);
    });
    Fader::instance()->start();
}

}  // namespace game
