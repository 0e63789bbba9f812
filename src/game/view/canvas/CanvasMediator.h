#pragma once

#include "framework/mvc/core/Mediator.h"

namespace display {
class Layer;
}
namespace gpu {
class Texture;
}
namespace scene {
class Node;
class Scene;
}  // namespace scene

namespace game {

class FogOverlay;
class Scene2D;

/// Owns the GPU's output and draws every frame: the 3D scene or a still of it, then the 2D layer.
class CanvasMediator final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "CanvasMediator";

    /// Looks for the best GPU profile that works. `CANVAS_READY` follows on a later frame; when
    /// none works, the game ends with a message.
    CanvasMediator();
    static CanvasMediator* instance();

    /// Builds the 2D layers and the fog overlay, which need the interface's textures.
    void init2D();

    /// Stops drawing the 3D scene. Only the still is drawn, if there ever was one.
    void pause(bool createStill = true);
    void resume();
    /// Puts a frozen picture of the scene in front of it, and hides the level, without pausing.
    void showStill();
    void clearStill();
    /// The running level's root node, which a still stands in for. It is held weakly.
    void setLevel(scene::Node* level);

    scene::Scene* scene3D() const { return _scene3D; }
    Scene2D* scene2D() const { return _scene2D; }

private:
    void tryNextProfile();
    void onProfileRefused(const std::string& cause);
    void dropScene();
    void onContextCreated();
    void render();
    void makeStill();

    std::size_t _attempts = 0;
    std::string _lastRefusal;
    Ref<scene::Scene> _scene3D;
    Ref<Scene2D> _scene2D;
    Ref<display::Layer> _layer2D;
    Ref<FogOverlay> _fogOverlay;
    Ref<gpu::Texture> _stillTexture;
    Ref<scene::Node> _stillQuad;
    Weak<scene::Node> _level;
    bool _paused = false;
};

}  // namespace game
