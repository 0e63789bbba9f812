/*
 * Describes the game's buttons as sets of pictures, a label style and a sound. Each concrete style
 * passes a Look to the common base, which loads the pictures at once and keeps the label style.
 * SharedStyle adds a shared instance, though a style can also be made directly, as the sound
 * toggles do.
 */
#pragma once

#include "game/view/ui/styles/TextStyles.h"
#include "ostrelui3d/style/DefaultButtonStyle.h"

namespace game {

/// A button of pictures from the interface atlas, which must exist by the time one is made.
class GameButtonStyle : public ostrelui3d::DefaultButtonStyle {
public:
    Ref<ostrelui3d::ITextStyle> textStyle() const final { return _label; }
    Ref<audio::Sound> sound() const final;

protected:
    struct Look {
        std::string_view up;
        // A default may use the members before it, so a style that names only up shows the same
        // picture when pressed.
        std::string_view down = up;
        ostrelui3d::ITextStyle* label = ButtonTextStyle::instance();
        bool clicks = false;
    };

    explicit GameButtonStyle(const Look& look);

private:
    Ref<ostrelui3d::ITextStyle> _label;
    bool _clicks;
};

class ButtonStyle final : public GameButtonStyle, public SharedStyle<ButtonStyle> {
public:
    ButtonStyle() : GameButtonStyle({.up = "button", .clicks = true}) {}
};

class StartButtonStyle final : public GameButtonStyle, public SharedStyle<StartButtonStyle> {
public:
    StartButtonStyle();
};

class DangerButtonStyle final : public GameButtonStyle, public SharedStyle<DangerButtonStyle> {
public:
    DangerButtonStyle() : GameButtonStyle({.up = "button_red"}) {}
};

class ShopButtonStyle final : public GameButtonStyle, public SharedStyle<ShopButtonStyle> {
public:
    ShopButtonStyle()
        : GameButtonStyle({.up = "button_buy", .label = ShopButtonTextStyle::instance()}) {}
};

// Off is the up picture and on the down one, to go with a toggle that is selected while music is
// on. It has no sound of its own, as SettingButton plays the click.
class MusicButtonStyle final : public GameButtonStyle, public SharedStyle<MusicButtonStyle> {
public:
    MusicButtonStyle() : GameButtonStyle({.up = "options_musicoff", .down = "options_musicon"}) {}
};

class SoundButtonStyle final : public GameButtonStyle, public SharedStyle<SoundButtonStyle> {
public:
    SoundButtonStyle() : GameButtonStyle({.up = "options_soundoff", .down = "options_soundon"}) {}
};

}  // namespace game
