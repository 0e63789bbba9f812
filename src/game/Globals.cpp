/*
 * Keeps the run's shared values in one file-local State, which the static accessors read and
 * write. Globals::init must come first: setRenderFeatures uses the stage and the thread that it
 * sets. The boot data then passes through setRenderFeatures, which picks a preset by device type,
 * copies it into the state and hands its frame rate to thread, 3D scene and stage. The functions
 * at the end keep no state and do the grid and ground geometry.
 */
#include "game/Globals.h"

#include "game/view/canvas/component/Scene2D.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/scene/Material.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

struct State {
    runtime::Stage* stage = nullptr;
    // Held weakly, so this entry does not keep the display root alive.
    Weak<display::Sprite> root;
    int stageWidth = 0;
    int stageHeight = 0;
    double dpi = 0;
    Ref<framework::Thread> thread;
    Ref<scene::Scene> scene3D;
    Ref<Scene2D> scene2D;
    Ref<scene::Material> mapClickCubeMaterial;
    bool isPaused = false;
    bool purchaseActive = false;
    std::string deviceUID = "1234";
    RenderFeatures features;
    Globals::Tuning tuning;
};

runtime::PerRun<State> state;

std::string lowerCaseOs() {
    std::string os = runtime::facts().os;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(os, os.begin(), [](unsigned char c) { return std::tolower(c); });
    return os;
}

}  // namespace

void Globals::init(runtime::Stage* stage, display::Sprite* root, double screenDPI) {
    state->stage = stage;
    state->root = root;
    state->stageWidth = stage->width();
    state->stageHeight = stage->height();
    state->dpi = runtime::screenDensity(screenDPI);
    state->thread = make<framework::Thread>(60);
}

runtime::Stage* Globals::stage() {
    return state->stage;
}

display::Sprite* Globals::root() {
    return state->root;
}

int Globals::stageWidth() {
    return state->stageWidth;
}

int Globals::stageHeight() {
    return state->stageHeight;
}

double Globals::dpi() {
    return state->dpi;
}

framework::Thread* Globals::thread() {
    return state->thread;
}

scene::Scene* Globals::scene3D() {
    return state->scene3D;
}

void Globals::setScene3D(scene::Scene* scene) {
    state->scene3D = scene;
}

Scene2D* Globals::scene2D() {
    return state->scene2D;
}

void Globals::setScene2D(Scene2D* scene) {
    state->scene2D = scene;
}

scene::Material* Globals::mapClickCubeMaterial() {
    return state->mapClickCubeMaterial;
}

void Globals::setMapClickCubeMaterial(scene::Material* material) {
    state->mapClickCubeMaterial = material;
}

bool Globals::isPaused() {
    return state->isPaused;
}

void Globals::setIsPaused(bool isPaused) {
    state->isPaused = isPaused;
}

bool Globals::purchaseActive() {
    return state->purchaseActive;
}

void Globals::setPurchaseActive(bool active) {
    state->purchaseActive = active;
}

const std::string& Globals::deviceUID() {
    return state->deviceUID;
}

void Globals::setDeviceUID(std::string id) {
    state->deviceUID = std::move(id);
}

RenderFeatures& Globals::features() {
    return state->features;
}

Globals::Tuning& Globals::tuning() {
    return state->tuning;
}

bool Globals::isIOS() {
    return runtime::isIOS();
}

bool Globals::isDesktop() {
    return runtime::osContains("windows");
}

std::string_view Globals::platformName() {
    if (isDesktop()) return "desktop";
    return isIOS() ? "ios" : "android";
}

bool Globals::isAndroid() {
    return !isIOS() && !isDesktop();
}

std::string Globals::deviceType() {
    if (!isIOS()) return isDesktop() ? "desktop" : "android";
    const std::string os = lowerCaseOs();
    // Keeps what follows the last space, so a text ending in " iphone12,1" gives "iphone12,1".
    // Without a space, rfind returns npos, npos + 1 wraps to 0, and the whole text is returned.
    return os.substr(os.rfind(' ') + 1);
}

bool Globals::isConstrainedProfile() {
    return gpu::context().profile() == gpu::Profile::Constrained;
}

bool Globals::isExtendedProfile() {
    return gpu::context().profile() == gpu::Profile::Extended;
}

void Globals::setRenderFeatures(std::span<const RenderPreset> presets, std::string_view type) {
    // An empty list has to be caught here, since the fallback below calls presets.back().
    if (presets.empty()) {
        return runtime::fatal("The game data, \"boot\", has no render presets (renderFeatures).");
    }
    std::string wanted = type.empty() ? deviceType() : std::string(type);
    // Applies to an explicit "android" as well as a detected one. The GPU profile is asked for
    // only when the type is "android".
    if (wanted == "android" && isConstrainedProfile()) wanted = "android_constrained";
    const auto chosen = std::ranges::find_if(presets, [&](const RenderPreset& entry) {
        return std::ranges::find(entry.devices, wanted) != entry.devices.end();
    });

    const RenderFeatures& preset = (chosen == presets.end() ? presets.back() : *chosen).preset;
    // Written as a negation so that NaN is refused too, along with 0 and negative rates. fpsFac
    // divides by this value.
    if (!(preset.fps >= 1)) {
        return runtime::fatal("The game data, \"boot\", has a render preset without a frame rate.");
    }
    // This is a copy, so switching off the two fog flags leaves the caller's presets untouched. It
    // must precede the calls below, because fps() reads from it.
    features() = preset;
    features().hasDynamicFogOverlay = false;
    features().hasDynamicFogOverlayMultipleLights = false;

    thread()->setFps(fps());
    if (scene3D()) scene3D()->setFrameRate(fps());
    // In the background the stage keeps its low rate; AppManager raises it on the way back.
    if (stage()->isActive()) stage()->setFrameRate(fps());
}

std::array<int, 2> Globals::getDirs(int direction) {
    constexpr std::array<std::array<int, 2>, 4> steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    // The range test guards the index: 1 gives {1, 0}, while -1 or 4 gives {0, 0}.
    return direction >= 0 && direction < 4 ? steps[direction] : std::array{0, 0};
}

bool Globals::radialCollision(const scene::Node& p1, double r1, const scene::Node& p2, double r2) {
    const double dx = p1.x() - p2.x();
    const double dz = p1.z() - p2.z();
    return dx * dx + dz * dz < r1 * r1 + r2 * r2;
}

Vec3 Globals::get3DFrom2D(const scene::Camera& camera, double screenX, double screenY) {
    const Vec3 from = camera.position();
    const Vec3 direction = camera.rayThrough({screenX, screenY});
    // Solves from.y + t * direction.y = 0 for t. With the camera at height 10 and direction.y at
    // -0.5, t is 20, so the point lies 20 directions along the ray. The ray must not run level
    // with the ground, as direction.y is the divisor.
    return from - from.y / direction.y * direction;
}

}  // namespace game
