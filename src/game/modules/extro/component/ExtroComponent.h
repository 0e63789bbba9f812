#pragma once

#include "framework/mvc/core/Notifier.h"

namespace audio {
class Channel;
}
namespace scene {
class Node;
}

namespace game {

class CameraShaker;
class CharLabelComponent;

/// The script of the end scene: the explorer meets the pharaoh, who sinks away laughing.
class ExtroComponent final : public framework::Notifier {
public:
    /// The script starts at once. Throws a FormatError, before it has changed the screen, for
    /// whatever the bundle lacks.
    explicit ExtroComponent(scene::Node& component);

    void dispose();

private:
    void poseActors();
    void glideCamera();
    void scheduleActions();
    void scheduleDialogue();

    void open();
    void runIn();
    void stand();
    void startAmbience();
    void sinkTile();
    void laugh();
    void crouch();
    void cower();
    void dropCurtain();

    Ref<scene::Node> _component;
    Ref<scene::Node> _tile;
    Ref<scene::Node> _tamsor;
    Ref<scene::Node> _player;
    Ref<scene::Node> _playerShadow;
    Ref<scene::Node> _playerEnd;
    Ref<scene::Node> _camPivot;
    Ref<CameraShaker> _shaker;
    Ref<CharLabelComponent> _tamsorLabel;
    Ref<CharLabelComponent> _playerLabel;
    Ref<audio::Channel> _ambience;
    Ref<audio::Channel> _rumble;
};

}  // namespace game
