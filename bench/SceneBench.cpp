/*
 * Times reading the model bundle, merging a board and running frames of scenes made from its
 * models. Tomb reads the bundle and puts a camera, a light and fog into the scene of its SceneRig.
 * A benchmark adds its own content and hands timeFrames a function that runs one frame.
 */
#include "Allocations.h"
#include "platform/runtime/Files.h"
#include "platform/scene/Bundle.h"
#include "platform/scene/MeshBatch.h"
#include "support/SceneRig.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

// These use the baked models, so build `app` first. Unless one says otherwise, it times the
// scene's own work for a frame: everything up to the pixels.

namespace {

using namespace scene;

Bytes bundleBytes() {
    return runtime::readFile(runtime::appDir() / "media/desktop-high.qmx").value();
}

/// The game's camera, light and fog over an empty board.
struct Tomb : SceneRig {
    // The camera is a node inside the rig, so the benchmarks move the view by moving the rig.
    Tomb() : SceneRig(1280, 720) {
        scene->addChild(rig);
        scene->setCamera(&rig->child<Camera>("main_camera"));
        scene->addChild(model("pointlight").clone());
        scene->lighting = Lighting::Sampled;
        scene->fog = Fog{.near = 22.5, .far = 31, .color = {0.2, 0.1, 0.2}};
    }

    // Returns a node of the bundle itself. Clone it before placing or changing it, or later users
    // of the same model get the change too.
    Node& model(std::string_view name) const {
        return bundle->child(fmt::format("source/{}.zqmx", name));
    }

    /// A square of tiles, every third on a pillar, merged 26 at a time as a level is.
    Ref<Mesh> board(int side) const {
        Ref<Mesh> merged;
        std::vector<Ref<Node>> waiting;
        for (int i = 0; i < side * side; ++i) {
            // The break leaves out the pillar unless the tile's number divides by three.
            for (const char* name : {"tile0", "pillar1"}) {
                waiting.push_back(model("models").child(name).clone());
                // Centres the square on the origin: with a side of 16, tile 17 stands at x = 1 - 8
                // = -7 and z = 1 - 8 = -7.
                waiting.back()->setPosition(i % side - side / 2.0, 0,
                                            std::floor(1.0 * i / side) - side / 2.0);
                if (i % 3 != 0) break;
            }
            // The second condition merges the last, shorter lot. A side of 16 gives 256 tiles and
            // so ten merges, the last of 22 tiles.
            if (i % 26 == 25 || i + 1 == side * side) {
                merged = Mesh::merge(waiting);
                // What is merged so far becomes the first node of the next lot, so the last merge
                // holds the whole board.
                waiting = {merged};
            }
        }
        return merged;
    }

    // Rows of six around the origin; 30 fill five rows. With a spacing of 4, number 7 stands at x
    // = (1 - 2.5) * 4 = -6 and z = (1 - 2) * 4 = -4.
    void addMummies(int count, double spacing) const {
        for (int i = 0; i < count; ++i) {
            const Ref<Node> mummy = model("npc1").clone();
            mummy->setPosition((i % 6 - 2.5) * spacing, 0, (std::floor(i / 6.0) - 2) * spacing);
            mummy->addLabel("run", 0, 30);
            mummy->setFrameSpeed(0.5);
            mummy->gotoAndPlay("run");
            scene->addChild(mummy);
        }
    }

    void timeFrames(benchmark::State& state, const std::function<void()>& frame) {
        // Three frames go untimed, so that work done only on first use stays out of the time and
        // the allocations.
        for (int i = 0; i < 3; ++i)
            frame();
        const AllocationCounter allocations{state};
        for (auto _ : state)
            frame();
        allocations.report();
        state.counters["draws"] = gpu::context().stats().draws;
        state.counters["triangles"] = gpu::context().stats().triangles;
    }

    // Must stay above rig: members are initialised in the order of their declaration, and model()
    // reads from bundle.
    Ref<Node> bundle = readBundle(bundleBytes(), "bundle");
    Ref<Node> rig = model("camera").clone();
};

void sceneReadBundle(benchmark::State& state) {
    // A bare SceneRig will do here, as Tomb would read the bundle itself. The file is loaded
    // before the loop, so reading from disk is not timed.
    const SceneRig rig;
    const Bytes bytes = bundleBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(readBundle(bytes, "bundle"));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(sceneReadBundle)->Unit(benchmark::kMillisecond);

/// With a spacing of 1 all are in view; with 4, only a few.
void sceneThirtyCreatures(benchmark::State& state) {
    Tomb tomb;
    tomb.addMummies(30, static_cast<double>(state.range(0)));
    tomb.timeFrames(state, [&] { tomb.runtime.step(); });
}
BENCHMARK(sceneThirtyCreatures)->ArgName("spacing")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void sceneScrollOverInstances(benchmark::State& state) {
    Tomb tomb;
    for (const char* name : {"tile0", "tile1", "pillar1", "pillar2", "scenery0"}) {
        // One batch for each mesh; its 500 empty nodes give just the places, from x = 0 to 249.5
        // in seven lanes.
        const auto batch = make<MeshBatch>(tomb.model("models").child<Mesh>(name), true);
        for (int i = 0; i < 500; ++i) {
            batch->addChild(make<Node>());
            batch->children().back()->setPosition(i * 0.5, 0, i % 7 - 3);
        }
        tomb.scene->addChild(batch);
    }
    tomb.rig->setX(10);
    tomb.timeFrames(state, [&] {
        // Runs from 10 to just past 200 in some 1900 frames and then jumps back, so the view stays
        // above the instances however long the loop runs.
        tomb.rig->setX(tomb.rig->x() > 200 ? 10 : tomb.rig->x() + 0.1);
        tomb.runtime.step();
    });
}
BENCHMARK(sceneScrollOverInstances)->Unit(benchmark::kMicrosecond);

void sceneMergeBoard(benchmark::State& state) {
    const Tomb tomb;
    for (auto _ : state)
        benchmark::DoNotOptimize(tomb.board(16));
}
BENCHMARK(sceneMergeBoard)->Unit(benchmark::kMillisecond);

/// With pixels, the time includes reading them back.
void sceneWalkOverBoard(benchmark::State& state) {
    Tomb tomb;
    tomb.scene->addChild(tomb.board(20));
    tomb.addMummies(30, 4);
    double angle = 0;
    tomb.timeFrames(state, [&] {
        // A circle of radius 3 around the middle of the board, once round in about 314 frames.
        angle += 0.02;
        tomb.rig->setPosition(3 * std::cos(angle), 0, 3 * std::sin(angle));
        state.range(0) ? tomb.shoot() : tomb.runtime.step();
    });
}
BENCHMARK(sceneWalkOverBoard)
    ->ArgName("pixels")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
