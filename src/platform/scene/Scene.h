#pragma once

#include "platform/gpu/Profile.h"
#include "platform/scene/Camera.h"

#include <optional>

namespace gpu {
class Texture;
}

namespace runtime {
struct PointerEvent;
}

namespace scene {

class Mesh;

enum class Lighting {
    NoLights,   ///< ambient only
    PerVertex,  ///< ambient and the first visible light
    Sampled,    ///< as PerVertex, but per pixel on materials with a normal map
};

struct Fog {
    double near;
    double far;
    Vec3 color;
};

/// The root of the 3D world. Each frame of the stage it runs its fixed steps, clears the stage and
/// draws; when `onRender` has a listener, the drawing is left to that.
class Scene final : public Node {
public:
    /// Asks the GPU context for the profile: `onContextCreated` or `onError` follows.
    explicit Scene(gpu::Profile profile);

    /// Also stops its frames.
    void dispose() override;

    bool hasContext() const { return _hasContext; }
    Signal<> onContextCreated;
    Signal<const std::string&> onError;

    /// Fixed steps of 1 / frameRate seconds, as many as the clock asks for; after a stall, only a
    /// few. Animation and particles advance with each.
    Signal<> onUpdate;
    double frameRate() const { return _frameRate; }
    void setFrameRate(double rate);

    Signal<> onRender;
    /// Draws the world through the camera, onto the stage or into a target texture, which is first
    /// cleared to the clear colour. What shows that very texture is left out.
    void render(gpu::Texture* target = nullptr);
    /// Draws only this node and what is below it, at once.
    void draw(Node& node);

    Camera& camera() const { return *_camera; }
    /// Null gives it a new default camera.
    void setCamera(Ref<Camera> camera);

    Vec3 clearColor{0};
    Vec3 ambientColor{0.2};
    Lighting lighting = Lighting::PerVertex;
    std::optional<Fog> fog;
    /// While something hides the whole stage, nothing is drawn onto it. All else goes on.
    bool covered = false;
    /// Whether meshes hear the pointer.
    bool mouseEnabled = true;

    /// Gives back the GPU memory of whatever is not in the scene now. It is uploaded again when
    /// it is next drawn. Very large pictures stay for as long as their model is kept.
    void freeMemory();

private:
    struct Hit {
        Ref<Mesh> mesh;
        double distance = 0;
    };

    void contextCreated();
    void contextFailed(const std::string& reason);
    void stopListening();

    void runFrame();
    int stepsDue();
    void runStep();
    void warmNewcomers();
    void announcePoses(Node& root);
    static void findPosed(Node& node, std::vector<Ref<Mesh>>& found);

    void hearPointer(const runtime::PointerEvent& event);
    static void pick(Node& node, Vec3 origin, Vec3 direction, Hit& nearest);

    Ref<Camera> _camera;
    bool _hasContext = false;
    double _frameRate = 60;
    double _lastFrameTime = 0;
    double _lag = 0;  // in steps; negative when the steps are ahead of the clock
    Lighting _warmedLighting = Lighting::PerVertex;
    std::vector<Ref<Mesh>> _posed;  // kept for its capacity
};

}  // namespace scene
