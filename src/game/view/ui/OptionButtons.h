#pragma once

#include "ostrelui3d/element/Button.h"

namespace game {

struct PlayerProgressionVO;

/// Flips one of the player's sound settings, and saves it. It shows the setting as it was when the
/// button was made.
class SettingButton : public ostrelui3d::Button {
protected:
    SettingButton(Ref<ostrelui3d::IButtonStyle> style, bool PlayerProgressionVO::* setting);

private:
    void store();

    bool PlayerProgressionVO::* _setting;
};

class MusicOptionButton final : public SettingButton {
public:
    MusicOptionButton();
};

class SoundOptionButton final : public SettingButton {
public:
    SoundOptionButton();
};

/// Does nothing by itself.
class PlayerNameOptionButton final : public ostrelui3d::Button {
public:
    PlayerNameOptionButton();
};

/// Shows the credits.
class CreditsOptionButton final : public ostrelui3d::Button {
public:
    CreditsOptionButton();
};

/// Goes to its parent's bottom right corner, and does nothing by itself.
class ImprintOptionButton : public ostrelui3d::Button {
public:
    ImprintOptionButton();

protected:
    /// For a subclass that wants to be heard.
    void playTapSound();
};

/// Leads back to the start screen.
class CloseOptionButton final : public ostrelui3d::Button {
public:
    CloseOptionButton();

private:
    void leave();
};

}  // namespace game
