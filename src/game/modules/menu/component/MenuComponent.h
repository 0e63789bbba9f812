#pragma once

#include "framework/mvc/core/Notifier.h"

namespace audio {
class Channel;
}
namespace scene {
class Node;
}

namespace game {

class Flare;

/// What the start screen shows: its scene, the start button and the logos.
class MenuComponent final : public framework::Notifier {
public:
    /// Throws a FormatError, before it has changed anything, for whatever the bundle lacks.
    explicit MenuComponent(scene::Node& assets);

    void dispose();

private:
    void driftCamera();
    void startWind();
    void addStartButton();
    void onStart();

    Ref<scene::Node> _component;
    Ref<scene::Node> _camPivot;
    Ref<Flare> _sparkle;
    Ref<audio::Channel> _wind;  // in place of the music, when that is switched off
};

}  // namespace game
