/*
 * Checks the scene graph: transforms, names, components, animation, the scene's clock, the camera,
 * picking and teardown inside callbacks. Nodes stand alone where transforms suffice, and tests
 * that need passing time or a camera use SceneRig, whose steps() advances the runtime. The
 * animation tests read the playhead from the position of a ruler node. References to nodes are
 * borrowed from their parents and last only while those hold them.
 */
#include "platform/base/Bytes.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Track.h"
#include "support/SceneRig.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(Vec3{arg}, expected) < 1e-3;
}

Vec3 forwardOf(const Node& node) {
    // The third column is the node's z axis in world space. It is not normalised, so a scale would
    // show in it.
    return node.worldTransform()[2];
}

Node& addNode(Node& parent, std::string name = {}) {
    parent.addChild(make<Node>(std::move(name)));
    return *parent.children().back();
}

/// Its x is the frame number, from 0 to 20.
Node& addRuler(Node& parent) {
    const auto track = make<Track>();
    track->position = {.values = {glm::vec4{0}, {20, 0, 0, 0}}, .frames = {0, 20}};
    Node& ruler = addNode(parent, "ruler");
    ruler.setTrack(track);
    return ruler;
}

TEST(Node, WorldTransformsFollowEveryChangeAbove) {
    Ref<Node> root = make<Node>();
    Node& arm = addNode(*root);
    const Ref<Node> hand = &addNode(arm);
    hand->setZ(1);
    EXPECT_THAT(hand->worldPosition(), IsAt(Vec3{0, 0, 1}));
    // Turning by 90 degrees about y carries z onto x, and the arm's scale doubles the distance:
    // (0, 0, 1) becomes (2, 0, 0). Neither call touches the hand itself.
    root->setRotation(0, 90, 0);
    arm.setScale(2);
    EXPECT_THAT(hand->worldPosition(), IsAt(Vec3{2, 0, 0}));
    // A new parent keeps the local position, not the world one: without the arm's scale the hand
    // is at (1, 0, 0).
    root->addChild(hand);
    EXPECT_THAT(hand->worldPosition(), IsAt(Vec3{1, 0, 0}));
    EXPECT_TRUE(arm.children().empty());
    // The root is the hand's parent, so this would close a loop.
    EXPECT_THROW(hand->addChild(root), std::invalid_argument);
    // Takes the arm with it, so that reference must not be used from here on. The hand lives on
    // through its own Ref.
    root.reset();
    EXPECT_EQ(hand->parent(), nullptr);
    EXPECT_THAT(hand->worldPosition(), IsAt(Vec3{0, 0, 1}));
}

TEST(Node, AnglesReadBackAsTheyWereSet) {
    // Some turns have two spellings, {0, 170, 0} being the same as {180, 10, 180}, and at a y of
    // 90 the x and z turns merge into one. The angles must come back as given, even from a matrix
    // that also holds scale.
    for (const Vec3 angles :
         {Vec3{10, 20, 30}, {0, 170, 0}, {0, 90, 0}, {20, -90, 0}, {5, -135, -8}}) {
        const auto node = make<Node>();
        node->setRotation(angles.x, angles.y, angles.z);
        node->setScale(1, 2, 3);
        EXPECT_THAT(node->rotation(), IsAt(angles));
        const auto twin = make<Node>();
        twin->setTransform(node->transform());
        EXPECT_THAT(twin->rotation(), IsAt(angles));
        EXPECT_NEAR(twin->scaleZ(), 3, 1e-5);
    }
}

TEST(Node, TurnsAndMovesByItsOwnAxesOrItsParents) {
    const auto node = make<Node>();
    node->rotateY(90);
    node->translateLocal({0, 0, 2});
    EXPECT_THAT(node->position(), IsAt(Vec3{2, 0, 0}));
    // With false it turns about the parent's x axis, along which the node already faces, so
    // forward stays. The default turns about its own x axis and does move it.
    node->rotateX(90, false);
    EXPECT_THAT(forwardOf(*node), IsAt(Vec3{1, 0, 0}));
    node->rotateX(90);
    EXPECT_THAT(forwardOf(*node), IsAt(Vec3{0, 0, -1}));

    node->resetTransform();
    // Covers half the way from +z to +x, 45 of 90 degrees.
    node->lookAt({1, 0, 0}, 0.5);
    EXPECT_THAT(node->rotation(), IsAt(Vec3{0, 45, 0}));
    node->lookAt({0, 3, -4});
    // The node's own position gives no direction, so the last one is kept.
    node->lookAt({0, 0, 0});
    EXPECT_THAT(forwardOf(*node), IsAt(Vec3{0, 0.6, -0.8}));
}

TEST(Node, FindsTheNameNearestTheTopAndNamesWhatIsMissing) {
    const auto root = make<Node>("tomb");
    // Comes first in the tree but one level deeper, so a depth-first search would return the wrong
    // shadow.
    addNode(addNode(*root, "player"), "shadow");
    Node& shadow = addNode(*root, "shadow");
    EXPECT_EQ(root->getChildByName("shadow"), &shadow);
    EXPECT_THAT([&] { root->child<Mesh>("shadow"); },
                testing::ThrowsMessage<FormatError>(testing::ContainsRegex("tomb.*shadow")));
}

TEST(Node, ComponentsMayRefuseItAndHearOfTheirRemovalOnce) {
    struct Probe final : Component {
        bool added(Node&) override { return accepts; }
        bool removed() override { return ++removals; }
        bool accepts = true;
        int removals = 0;
    };
    const auto node = make<Node>();
    const auto willing = make<Probe>();
    const auto unwilling = make<Probe>();
    unwilling->accepts = false;
    // Offers the willing component twice. With two calls to dispose() and a late
    // removeComponent(), it must still hear of one removal.
    for (Probe* probe : {willing.get(), willing.get(), unwilling.get()})
        node->addComponent(probe);
    node->dispose();
    node->dispose();
    node->removeComponent(willing);
    EXPECT_EQ(willing->removals, 1);
    EXPECT_EQ(unwilling->removals, 0);
}

TEST(Animation, PlaysARangeInEachMode) {
    // Lists start one step after frame 4. Loop treats frame 7 as frame 4 again, giving a cycle of
    // 3; PingPong shows 7 and turns there; Once stays on it.
    const std::map<PlayMode, std::vector<double>> expected{
        {PlayMode::Loop, {5, 6, 4, 5, 6, 4, 5}},
        {PlayMode::PingPong, {5, 6, 7, 6, 5, 4, 5}},
        {PlayMode::Once, {5, 6, 7, 7, 7, 7, 7}}};
    SceneRig rig;
    Node& figure = addNode(*rig.scene);
    Node& ruler = addRuler(figure);
    figure.addLabel("walk", 4, 7);
    for (const auto& [mode, frames] : expected) {
        // The label belongs to the figure, so the ruler has to find it on its parent.
        ruler.gotoAndPlay("walk", 0, mode);
        for (const double frame : frames) {
            rig.steps(1);
            EXPECT_NEAR(ruler.worldPosition().x, frame, 1e-4) << "mode " << static_cast<int>(mode);
        }
    }
}

TEST(Animation, FadesFromThePresentPoseAndResumesWithoutRewinding) {
    SceneRig rig;
    Node& figure = addNode(*rig.scene);
    Node& ruler = addRuler(figure);
    ruler.addLabel("still", 2, 2);
    ruler.addLabel("far", 10, 20);
    figure.gotoAndPlay("still");
    figure.setFrameSpeed(0.5);
    // The fade counts 4 scene frames, not slowed by the speed of 0.5. After 2 steps the clip has
    // moved from 10 to 11 and the fade is half done: 6.5.
    figure.gotoAndPlay("far", 4);
    EXPECT_NEAR(ruler.x(), 2, 1e-4);
    rig.steps(2);
    EXPECT_NEAR(ruler.x(), (2 + 11) / 2.0, 1e-4);

    rig.steps(2);
    figure.stop();
    // An unknown name changes nothing: playback stays stopped at 12, and play() goes on from
    // there.
    figure.gotoAndPlay("no such clip");
    rig.steps(5);
    EXPECT_FALSE(figure.isPlaying());
    EXPECT_NEAR(ruler.x(), 12, 1e-4);
    figure.play();
    const Ref<Node> copy = figure.clone();
    rig.steps(2);
    EXPECT_NEAR(ruler.x(), 13, 1e-4);
    EXPECT_NEAR(copy->child("ruler").x(), 12, 1e-4) << "only what is in the scene advances";
}

TEST(Animation, ParticlesPauseAndACopyStartsAfresh) {
    SceneRig rig;
    const auto sparks = make<Particles>();
    addNode(*rig.scene).addChild(sparks);
    rig.steps(30);
    rig.scene->stop();
    rig.steps(30);
    // Thirty frames at 60 a second; the thirty after stop() do not count.
    EXPECT_NEAR(sparks->time(), 0.5, 1e-6);
    const Ref<Node> copy = sparks->clone();
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(dynamic_cast<Particles&>(*copy).time(), 0);
}

TEST(Scene, StepsAtItsOwnRateAndGivesUpAfterAStall) {
    SceneRig rig;
    int updates = 0;
    rig.scene->onUpdate.add([&] { ++updates; });
    for (int frame = 1; frame <= 100; ++frame) {
        // The uneven frames average a sixtieth of a second, the scene's step.
        rig.runtime.step(frame % 2 ? 20.0 : 40.0 / 3);
        ASSERT_EQ(updates, frame) << "a jittering clock still gives one step a frame";
    }
    rig.runtime.step(5000);
    // Five seconds would be 300 steps, but only 4 are made up. The rest is dropped, or it would
    // add to the 30 counted next.
    EXPECT_EQ(std::exchange(updates, 0), 104);
    rig.scene->setFrameRate(30);
    rig.steps(60);
    EXPECT_EQ(updates, 30);
}

TEST(Scene, ARefusedSceneStaysDeadWhenAnotherIsGranted) {
    auto options = runtime::Options::forTests();
    options.refusedProfiles = {gpu::Profile::Extended};
    runtime::Runtime runtime{options};
    const auto first = make<Scene>(gpu::Profile::Extended);
    Ref<Scene> second;
    // The refusal arrives during advance(), once this handler is attached. A scene granted inside
    // it must not revive the first.
    first->onError.add([&] { second = make<Scene>(gpu::Profile::Baseline); });
    runtime.advance(0.1);
    EXPECT_FALSE(first->hasContext());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->hasContext());
}

TEST(Camera, ProjectsAndCastsRaysByItsZoom) {
    SceneRig rig;
    // The origin falls on pixel (100, 50), so at this depth a unit is 10 pixels and y runs
    // downwards.
    EXPECT_THAT(Vec3(rig.camera->project({5, 2, 0}), 0), IsAt(Vec3{150, 30, 0}));
    // The radius counts: at x = 12 a sphere of 1 stays outside the view, while one of 2 reaches
    // in.
    EXPECT_FALSE(rig.camera->sees({12, 0, 0}, 1));
    EXPECT_TRUE(rig.camera->sees({12, 0, 0}, 2));
    EXPECT_FALSE(rig.camera->sees({0, 0, -20}, 1));

    addNode(*rig.scene).addChild(rig.camera);
    rig.camera->parent()->setRotation(40, 25, 0);
    rig.camera->setZoom(0.3);
    const Vec3 point{1, -0.5, 2};
    // rayThrough() must undo project(), even with a turned parent and another zoom.
    EXPECT_THAT(rig.camera->rayThrough(rig.camera->project(point)),
                IsAt(glm::normalize(point - rig.camera->worldPosition())));
}

TEST(Picking, TheNearestVisibleListeningMeshHearsThePointer) {
    using Phase = runtime::PointerEvent::Phase;
    SceneRig rig;
    std::string heard;
    const auto listening = [&](const std::string& name, Vec3 position, double size) {
        const Ref<Mesh> mesh = rig.card(SceneRig::paint(0xFFFFFF), position, size);
        mesh->onMouseDown.add([&heard, name] { heard += name + " down "; });
        mesh->onMouseUp.add([&heard, name] { heard += name + " up"; });
        return mesh;
    };
    const auto tap = [&](Vec3 world) {
        rig.runtime.pointer(Phase::Began, rig.camera->project(world));
        rig.runtime.pointer(Phase::Ended, rig.camera->project(world));
        rig.steps(1);
        return std::exchange(heard, {});
    };
    listening("back", {0, 0, 1}, 8);
    const Ref<Mesh> front = listening("front", {0, 0, 0}, 2);
    // Lets no pixel through, so the card is missing from the two draws counted below, yet picking
    // still finds it.
    front->material("mat").depthTest = gpu::DepthTest::Never;
    // Nearest of all but without a handler, so it does not keep the pointer from the cards behind.
    rig.card(SceneRig::paint(0), {0, 0, -1});

    EXPECT_EQ(tap({0, 0, 0}), "front down front up");
    EXPECT_EQ(gpu::context().stats().draws, 2);
    EXPECT_EQ(tap({2, 0, 0}), "back down back up");
    EXPECT_EQ(tap({8, 0, 0}), "");
    front->setVisible(false);
    EXPECT_EQ(tap({0, 0, 0}), "back down back up");
    rig.scene->mouseEnabled = false;
    EXPECT_EQ(tap({0, 0, 0}), "");
}

TEST(Scene, CallbacksMayTearTheWorldDown) {
    SceneRig rig;
    // Returns a Weak and leaves the scene as owner, so an empty Weak shows that the mesh is gone.
    // The playing ruler puts an animation under way when that happens.
    const auto doomed = [&](Signal<> Mesh::* signal, Callback action) {
        const Ref<Mesh> mesh = rig.card(SceneRig::paint(0xFFFFFF));
        addRuler(*mesh).play();
        (mesh.get()->*signal).add(std::move(action));
        return Weak<Mesh>{mesh};
    };
    const Weak<Mesh> clicked = doomed(&Mesh::onMouseDown, [&] { clicked->dispose(); });
    rig.runtime.pointer(runtime::PointerEvent::Phase::Began, {100, 50});
    rig.steps(1);
    EXPECT_FALSE(clicked);

    // Declared ahead because the handler of first refers to it, and filled in later. The mesh of
    // first joins the scene earlier and is posed earlier, so it can remove second before its turn.
    Weak<Mesh> second;
    const Weak<Mesh> first = doomed(&Mesh::onPosed, [&] {
        second->dispose();
        first->dispose();
    });
    second = doomed(&Mesh::onPosed, [] { ADD_FAILURE() << "a disposed mesh was posed"; });
    rig.shoot();
    EXPECT_FALSE(first || second);
    EXPECT_EQ(rig.colorAt(), 0u);

    // The 60 ms below cover several scene steps. Disposal must end them, since another call would
    // find rig.scene null.
    rig.scene->onUpdate.add([&] { std::exchange(rig.scene, nullptr)->dispose(); });
    rig.runtime.step(60);
    EXPECT_THAT(rig.runtime.uncaughtErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace scene
