#pragma once

#include "framework/utils/IRunnable.h"

namespace scene {
class Node;
class TextureFilter;
}  // namespace scene

namespace game {

class AreaLight;
class AreaSoundLoop;

/// The glow, sparks and hum of the open exit, from its making until `dispose`.
class ExitEffect final : public framework::IRunnable {
public:
    /// `activator` is the `pivot` of the exit's activator, and `effect` the catalogue's shared one.
    ExitEffect(scene::Node& activator, scene::Node& effect);

    void dispose();
    /// Turns the effect, should anyone put it on the run list.
    void run(double dt) override;

private:
    void addLight();

    Ref<scene::Node> _activator;
    Ref<scene::Node> _effect;
    Ref<scene::TextureFilter> _icon;
    double _iconAlpha;
    Ref<AreaLight> _light;
    Ref<AreaSoundLoop> _hum;
};

}  // namespace game
