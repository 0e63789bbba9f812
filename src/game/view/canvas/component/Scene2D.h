#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace ostrelui3d {
class Element;
}

namespace game {

/// The root of the GPU 2D layer. It fixes the order of everything drawn over the 3D scene.
class Scene2D final : public display::Sprite {
public:
    /// Makes the layers, which need the interface's textures.
    void init();

    // From the bottom to the top. The vignette lies above the touch area.
    display::Sprite* fogLayer() const { return _fogLayer; }
    /// Invisible and as large as the stage: the on-screen sticks listen to it.
    display::Image* touchControlArea() const { return _touchControlArea; }
    ostrelui3d::Element* helpTextLayer() const { return _helpTextLayer; }
    /// The HUD, the panels and every screen's interface.
    ostrelui3d::Element* uiLayer() const { return _uiLayer; }
    display::Sprite* debugLayer() const { return _debugLayer; }
    /// The alerts. Drawn above everything, the classic display list too, and the first to hear a
    /// touch, whatever opened before or after them. It does not shake with the UI layer.
    ostrelui3d::Element* alertLayer() const { return _alertLayer; }

    /// Jolts the UI layer so many times, by up to `strength` pixels. A running shake starts over.
    void shakeUI(double strength = 8, int repeatCount = 10);
    /// Without `onShakeEnd`.
    void stopShakeUI();

    Signal<> onShakeEnd;

private:
    void jolt(double strength, int remaining);

    Ref<display::Sprite> _fogLayer;
    Ref<display::Image> _touchControlArea;
    Ref<ostrelui3d::Element> _helpTextLayer;
    Ref<ostrelui3d::Element> _uiLayer;
    Ref<display::Sprite> _debugLayer;
    Ref<ostrelui3d::Element> _alertLayer;
};

}  // namespace game
