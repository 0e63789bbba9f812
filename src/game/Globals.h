#pragma once

#include "framework/utils/Thread.h"
#include "game/RenderFeatures.h"
#include "game/model/CollisionCells.h"
#include "platform/base/Geometry.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace runtime {
class Stage;
}
namespace display {
class Sprite;
}
namespace scene {
class Camera;
class Material;
class Node;
class Scene;
}  // namespace scene

namespace game {

class Scene2D;

/// What the whole game shares for the length of a run.
class Globals {
public:
    /// Set by the boot.
    struct Tuning {
        double steps = 0;         ///< degrees to which the sticks snap
        double speed = 0;         ///< tiles that the player moves in a 60th of a second
        double moveDuration = 0;  ///< seconds for a step from tile to tile
        int colMap = 0;           ///< these two name the collision picture
        int colMapVariation = 0;
    };

    /// Pixels of the collision map to a tile.
    static constexpr int COLLISION_TILE_SIZE = collision::CELL_SIZE;

    Globals() = delete;

    /// Also starts the run list. A `screenDPI` of -1 asks the runtime.
    static void init(runtime::Stage* stage, display::Sprite* root, double screenDPI = -1);

    static runtime::Stage* stage();
    /// The root of the classic display list.
    static display::Sprite* root();
    /// In pixels, fixed at `init`.
    static int stageWidth();
    static int stageHeight();
    static double dpi();
    static framework::Thread* thread();

    /// These three are null until the canvas is ready.
    static scene::Scene* scene3D();
    static void setScene3D(scene::Scene* scene);
    static Scene2D* scene2D();
    static void setScene2D(Scene2D* scene);
    /// Draws nothing, but its meshes can be picked.
    static scene::Material* mapClickCubeMaterial();
    static void setMapClickCubeMaterial(scene::Material* material);

    static bool isPaused();
    static void setIsPaused(bool isPaused);
    /// True while the store's own dialog is up.
    static bool purchaseActive();
    static void setPurchaseActive(bool active);
    static const std::string& deviceUID();
    static void setDeviceUID(std::string id);

    /// Only Windows counts as the desktop; whatever is neither that nor iOS counts as Android.
    static bool isIOS();
    static bool isDesktop();
    static bool isAndroid();
    /// "desktop", "ios" or "android", as in the names of the model bundles.
    static std::string_view platformName();
    /// "desktop", "android", or the model of an iOS device.
    static std::string deviceType();
    /// The GPU profile that the canvas settled on.
    static bool isConstrainedProfile();
    static bool isExtendedProfile();

    /// Takes the first preset that lists the device type (this device's when `type` is empty), or
    /// else the last, and sets every frame rate from it. An empty list is fatal.
    static void setRenderFeatures(std::span<const RenderPreset> presets,
                                  std::string_view type = {});
    /// `Globals::features().hasBats`
    static RenderFeatures& features();
    static double fps() { return features().fps; }
    /// Speeds per frame are tuned for 60 frames a second, and multiplied by this.
    static double fpsFac() { return 60 / fps(); }

    static Tuning& tuning();

    /// The step {dx, dz} of direction 0 (up the screen) to 3, clockwise; {0, 0} for any other.
    static std::array<int, 2> getDirs(int direction);
    /// Whether two nodes touch on the ground. The threshold is the sum of the squared radii, so
    /// two radii of 0.5 touch below 0.707, not 1.
    static bool radialCollision(const scene::Node& p1, double r1, const scene::Node& p2, double r2);
    /// Where the ray through a stage pixel meets the ground, relative to the camera's rig.
    static Vec3 get3DFrom2D(const scene::Camera& camera, double screenX, double screenY);
};

}  // namespace game
