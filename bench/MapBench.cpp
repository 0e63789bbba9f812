/*
 * Times the map's frames while a pointer drags it, one step of the game for each pointer event.
 */
#include "Frames.h"
#include "support/MapGame.h"

#include <benchmark/benchmark.h>

namespace {

using Phase = runtime::PointerEvent::Phase;

/// Drags from the last island to the first at 1280x720, with every level open.
void mapDragFromEndToEnd(benchmark::State& state) {
    support::MapGame game{support::MapGame::ALL_LEVELS,
                          state.range(0) ? inWindow() : runtime::Options::forTests()};
    game.openMap();
    const auto frames = make<Frames>(game);
    const auto frame = [&](Phase phase, double x) {
        game.runtime().pointer(phase, {x, 150});
        game.step();
    };

    for (auto _ : state) {
        // A drag takes 57 frames: the press, 55 moves from 120 to 1200, and the release. Nothing
        // moves the map back, so a second iteration would find no way left to go; hence
        // Iterations(1).
        while (game.cameraX() > 0) {
            frame(Phase::Began, 100);
            for (int x = 120; x <= 1200; x += 20)
                frame(Phase::Moved, x);
            frame(Phase::Ended, 1200);
        }
    }
    frames->report(state);
}
BENCHMARK(mapDragFromEndToEnd)
    ->ArgName("pixels")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
