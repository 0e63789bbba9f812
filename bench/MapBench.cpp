#include "platform/gpu/Context.h"
#include "support/MapGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Phase = runtime::PointerEvent::Phase;

/// Drags from the last island to the first at 1280x720, with every level open. With pixels, a
/// frame's time includes reading them back, which the game does not do.
void mapDragFromEndToEnd(benchmark::State& state) {
    support::MapGame game{support::MapGame::ALL_LEVELS};
    game.openMap();
    runtime::Runtime& runtime = game.runtime();

    std::vector<double> frames;
    int mostTriangles = 0;
    const auto frame = [&](Phase phase, double x) {
        const auto start = std::chrono::steady_clock::now();
        runtime.pointer(phase, {x, 150});
        state.range(0) ? static_cast<void>(runtime.capture()) : runtime.step();
        const auto took = std::chrono::steady_clock::now() - start;
        frames.push_back(std::chrono::duration<double, std::milli>(took).count());
        mostTriangles = std::max<int>(mostTriangles, gpu::context().stats().triangles);
    };
    runtime.capture();

    for (auto _ : state) {
        while (game.cameraX() > 0) {
            frame(Phase::Began, 100);
            for (int x = 120; x <= 1200; x += 20)
                frame(Phase::Moved, x);
            frame(Phase::Ended, 1200);
        }
    }

    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["triangles"] = mostTriangles;
}
BENCHMARK(mapDragFromEndToEnd)
    ->ArgName("pixels")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
