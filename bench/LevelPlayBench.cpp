#include "Allocations.h"
#include "Frames.h"
#include "game/Globals.h"
#include "game/view/ui/Fader.h"
#include "platform/gpu/Context.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "support/Level.h"
#include "support/Stick.h"

#include <chrono>

namespace {

using namespace game;
using support::Level;

/// 400 tiles of every common kind, with gaps, so that most of them stand on pillars.
std::string largeBoard() {
    constexpr std::string_view pattern = "..o.c. ..#.*. .s=.%.. ";
    std::string board = "S ";
    for (int cell = 1, tiles = 1; tiles < 399; ++cell) {
        const char symbol = pattern[cell % pattern.size()];
        if (symbol != ' ') ++tiles;
        board += {symbol, cell % 21 == 20 ? ';' : ' '};
    }
    return board + "E";
}

/// One update of the scene with the stick held: in the open, or pressing into a wall.
void walkStep(benchmark::State& state, bool againstWall) {
    Level level{"S . . . . . . . . . . . . . . . . . . ."};
    support::Stick stick{level};
    stick.hold(againstWall ? 135 : 90, 0.1);
    Signal<const StickDirection&>& steering = level.player().controls()->onDirection();
    const double slant = againstWall ? std::sqrt(0.5) : 0;
    const double along = againstWall ? slant : 1;
    int steps = 0;
    const AllocationCounter allocations{state};
    for (auto _ : state) {
        const double sense = steps++ / 256 % 2 == 0 ? 1 : -1;
        steering.trigger({.dirX = sense * along, .dirY = slant, .deg = 180 - 90 * sense});
        Globals::scene3D()->onUpdate.trigger();
    }
    allocations.report();
}
BENCHMARK_CAPTURE(walkStep, open, false);
BENCHMARK_CAPTURE(walkStep, wall, true);

/// The slowest step of building a large level, and the draws of the finished board. The steps are
/// delayed calls; the whole frame, in a window, adds the curtain and the decoding and uploading of
/// what a step has brought.
void slowestBuildStep(benchmark::State& state, bool wholeFrame) {
    using Clock = std::chrono::steady_clock;
    Level level{"S .", "", "", wholeFrame ? inWindow() : runtime::Options::forTests()};
    const LevelDocument document = LevelDocument::parse(Level::document(largeBoard()));
    for (auto _ : state) {
        Fader::instance()->fadeIn(0, Fader::MODE_LOADING_LEVEL);
        level.step();
        level.play().deactivate();
        level.play().activate(make<LevelProxy>(document));
        std::chrono::duration<double> slowest{0};
        for (int frame = 0; frame < 200; ++frame) {
            const auto start = Clock::now();
            wholeFrame ? level.step() : tween::tick(0);
            slowest = std::max<std::chrono::duration<double>>(slowest, Clock::now() - start);
        }
        if (!level.play().level()->getChildByName("board")) state.SkipWithError("not built");
        state.SetIterationTime(slowest.count());
    }
    level.wait(6);
    state.counters["tiles"] = double(document.tiles.size());
    state.counters["draws"] = gpu::context().stats().draws;
}
BENCHMARK_CAPTURE(slowestBuildStep, alone, false)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowestBuildStep, withUploads, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
