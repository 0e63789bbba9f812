#pragma once

#include "game/modules/game/ui/hud/component/TopPanel.h"

namespace audio {
class Channel;
}
namespace framework {
class CountdownTimer;
}

namespace game {

class Blinker;

/// The time left. Below half a minute it blinks, sounds an alarm, and sends TIME_CRITICAL once.
class TopPanelTimer final : public TopPanel {
public:
    TopPanelTimer();
    void dispose() override;

private:
    void onTick();
    void onPauseGameTimer(bool paused);
    void onLevelEnded();
    void startAlarm();
    void stopAlarm();

    Ref<framework::CountdownTimer> _timer;
    Ref<display::TextField> _label;
    Ref<Blinker> _blinker;
    Ref<audio::Channel> _alarm;
    bool _warningActive = false;
    bool _levelEnded = false;
};

}  // namespace game
