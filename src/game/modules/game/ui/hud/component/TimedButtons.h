#pragma once

#include "game/Notification.h"
#include "game/modules/game/ui/hud/component/HudButton.h"

namespace game {

/// A power-up that lasts for a time, during which its button is disabled. Time spent paused does
/// not count.
class TimedButton : public HudButton {
public:
    /// Enabling it while its power-up lasts cancels the end, notification and all.
    void setEnabled(bool enabled) override;

protected:
    struct PowerUp {
        PowerUpType type;
        std::string_view sound;
        /// Sent with true on use and, if `announcesEnd`, with false at the end.
        Notification::Name<bool> notification;
        double seconds;
        bool announcesEnd = true;
        /// Whether its sound waits until the use has been paid for.
        bool soundAfterUse = false;
    };

    explicit TimedButton(const PowerUp& powerUp);

private:
    void onTapped() override;
    void onEnd();

    PowerUp _powerUp;
};

class SmallMummyButton final : public TimedButton {
public:
    SmallMummyButton();
};

class HourGlassButton final : public TimedButton {
public:
    HourGlassButton();
};

class CamouflageButton final : public TimedButton {
public:
    CamouflageButton();
};

class ProtectionButton final : public TimedButton {
public:
    ProtectionButton();
};

}  // namespace game
