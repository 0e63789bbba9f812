/*
 * Once the GPU context is granted, the stage's render signal drives a scene: each frame runs the
 * fixed steps that are due, warms nodes that have joined, clears the stage and draws, or leaves
 * the drawing to the listeners of `onRender`. Drawing first announces the poses of visible meshes,
 * and pointer events walk the same tree for the nearest listening mesh. `_hasContext` gates the
 * frame and the drawing, and is cleared together with the scene's subscriptions.
 */
#include "platform/scene/Scene.h"

#include "platform/gpu/Context.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"

namespace scene {

namespace {

constexpr int MOST_STEPS_A_FRAME = 4;

}  // namespace

Scene::Scene(gpu::Profile profile) : Node("scene") {
    setCamera(nullptr);
    // Both signals are heard before the request goes out, so that even an immediate answer reaches
    // the scene.
    gpu::context().onCreated.add({this, &Scene::contextCreated});
    gpu::context().onError.add({this, &Scene::contextFailed});
    gpu::context().request(profile);
}

void Scene::dispose() {
    stopListening();
    Node::dispose();
}

void Scene::contextCreated() {
    _hasContext = true;
    // The clock starts here, so the wait for the context does not count as time to catch up on.
    _lastFrameTime = runtime::preciseNow();
    runtime::stage().onRender.add({this, &Scene::runFrame});
    runtime::stage().onPointer.add({this, &Scene::hearPointer});
    onContextCreated.trigger();
}

void Scene::contextFailed(const std::string& reason) {
    // The context that a later scene is granted is not this one's.
    stopListening();
    onError.trigger(reason);
}

void Scene::stopListening() {
    _hasContext = false;
    gpu::context().onCreated.removeAllOf(this);
    gpu::context().onError.removeAllOf(this);
    runtime::stage().onRender.removeAllOf(this);
    runtime::stage().onPointer.removeAllOf(this);
}

void Scene::setFrameRate(double rate) {
    // Zero, negative and NaN rates are ignored, since a step lasts 1 / rate.
    if (rate > 0) _frameRate = rate;
}

void Scene::setCamera(Ref<Camera> camera) {
    if (!camera) {
        camera = make<Camera>("default_camera");
        camera->setPosition(0, 10, -10);
        camera->lookAt({0, 0, 0});
    }
    _camera = std::move(camera);
}

void Scene::runFrame() {
    // A listener may dispose of the scene during a step. That clears the flag, which drops the
    // steps still due and the rest of the frame.
    for (int steps = stepsDue(); steps > 0 && _hasContext; --steps)
        runtime::guarded({this, &Scene::runStep});
    if (!_hasContext) return;

    gpu::context().setTarget(nullptr);
    runtime::guarded({this, &Scene::warmNewcomers});
    gpu::context().clear({clearColor, 1});
    if (onRender.size() > 0) {
        onRender.trigger();
    } else {
        render();
    }
}

// Adds the time since the last frame to the lag, counted in steps, and takes off the steps it
// grants. From no lag at 60 steps a second, a frame of 50 ms adds 3 and runs 3; one of 100 ms adds
// 6, runs 4 and forgets the rest, so a stall leaves no backlog.
int Scene::stepsDue() {
    const double now = runtime::preciseNow();
    _lag += (now - std::exchange(_lastFrameTime, now)) * _frameRate / 1000;
    // One step a frame is kept for as long as it is nearly right. Otherwise the jitter of the
    // clock would make it 0, 2, 0, 2 whenever frames fall just between two steps.
    const int steps = std::abs(_lag - 1) < 0.75 ? 1 : std::max(roundHalfUp(_lag), 0);
    _lag = steps > MOST_STEPS_A_FRAME ? 0 : _lag - steps;
    return std::min(steps, MOST_STEPS_A_FRAME);
}

void Scene::runStep() {
    advanceTree(1 / _frameRate);
    onUpdate.trigger();
}

// Levels are built behind the curtain, where the scene is not drawn. Warming all that joins the
// tree, hidden or not, puts the stalls there too.
void Scene::warmNewcomers() {
    Renderer& renderer = *Renderer::instance();
    renderer.expect(lighting);
    // The exchange stands first so that each change is remembered, though only a change to Sampled
    // makes the tree cold again.
    if (std::exchange(_warmedLighting, lighting) != lighting && lighting == Lighting::Sampled) {
        visitTree([](Node& node) { node._cold = true; });
    }
    // A warm node ends the descent, so a settled tree costs one test a frame. This relies on the
    // ancestors of a cold node being cold too.
    const auto warm = [&](const auto& self, Node& node) -> void {
        if (!std::exchange(node._cold, false)) return;
        renderer.warmSoon(node);
        if (node._role == Role::Batch) return;
        for (const Ref<Node>& child : node._children)
            self(self, *child);
    };
    warm(warm, *this);
    renderer.warmWaiting();
}

void Scene::render(gpu::Texture* target) {
    const Ref<Scene> self = this;
    announcePoses(*this);
    if (!_hasContext || (covered && !target)) return;
    gpu::Context& context = gpu::context();
    context.setTarget(target);
    if (target) context.clear({clearColor, 1});
    Renderer::instance()->draw(*this, *this);
    if (target) context.setTarget(nullptr);
}

void Scene::draw(Node& node) {
    const Ref<Scene> self = this;
    const Ref<Node> kept = &node;
    announcePoses(node);
    if (_hasContext && !covered) Renderer::instance()->draw(*this, node);
}

// Listeners may change the tree, so they are all found before the first is called.
void Scene::announcePoses(Node& root) {
    // Taken out of the member, so that a listener that draws again fills a list of its own and not
    // the one being walked.
    std::vector<Ref<Mesh>> posed = std::exchange(_posed, {});
    findPosed(root, posed);
    for (const Ref<Mesh>& mesh : posed)
        mesh->onPosed.trigger();
    posed.clear();
    _posed = std::move(posed);
}

void Scene::findPosed(Node& node, std::vector<Ref<Mesh>>& found) {
    if (!node._visible || node._role == Role::Batch) return;
    if (node._role == Role::Mesh) {
        auto& mesh = static_cast<Mesh&>(node);
        if (mesh.onPosed.size() > 0) found.emplace_back(&mesh);
    }
    for (const Ref<Node>& child : node._children)
        findPosed(*child, found);
}

void Scene::hearPointer(const runtime::PointerEvent& event) {
    using Phase = runtime::PointerEvent::Phase;
    const bool pressed = event.phase == Phase::Began;
    if (!mouseEnabled || !event.primary || (!pressed && event.phase != Phase::Ended)) return;
    Hit nearest;
    pick(*this, _camera->worldPosition(), _camera->rayThrough(event.position), nearest);
    if (nearest.mesh) (pressed ? nearest.mesh->onMouseDown : nearest.mesh->onMouseUp).trigger();
}

// Only meshes that listen are tested, so one without listeners does not shield those behind it,
// while one that hears just the release still takes the press. With hits at 5 and then 3 the
// second wins; on a tie the first found stays.
void Scene::pick(Node& node, Vec3 origin, Vec3 direction, Hit& nearest) {
    if (!node._visible || node._role == Role::Batch) return;
    if (node._role == Role::Mesh) {
        auto& mesh = static_cast<Mesh&>(node);
        const bool listens = mesh.onMouseDown.size() + mesh.onMouseUp.size() > 0;
        const auto distance = listens ? mesh.intersect(origin, direction) : std::nullopt;
        if (distance && (!nearest.mesh || *distance < nearest.distance))
            nearest = {&mesh, *distance};
    }
    for (const Ref<Node>& child : node._children)
        pick(*child, origin, direction, nearest);
}

void Scene::freeMemory() {
    if (_hasContext) Renderer::instance()->releaseAllBut(*this);
}

}  // namespace scene
