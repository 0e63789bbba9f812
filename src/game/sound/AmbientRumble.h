#pragma once

#include "platform/base/Ref.h"

namespace audio {
class Channel;
}

namespace game {

class CameraShaker;

/// Now and then the tomb rumbles, and the camera shakes with it.
class AmbientRumble final : public virtual Object {
public:
    /// Lives until the run ends.
    AmbientRumble();
    static AmbientRumble* instance();

    /// The delays between rumbles are in seconds.
    void start(double minDelay = 20, double maxDelay = 30, double maxVolume = 0.5);
    /// The shake ends at once; the sound fades over a second.
    void stop();
    /// Without the fade.
    void dispose();

private:
    void schedule();
    void rumble();
    void cancel();

    double _minDelay = 0;
    double _maxDelay = 0;
    double _maxVolume = 0;
    Ref<audio::Channel> _channel;
    Ref<CameraShaker> _shaker;
};

}  // namespace game
