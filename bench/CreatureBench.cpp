#include "bench/Allocations.h"
#include "game/modules/game/component/creature/NPC.h"
#include "platform/gpu/Context.h"
#include "support/Level.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ROWS = 5;

/// Five corridors in view, each with two creatures of every built kind, or with none.
support::Level crowd(bool peopled) {
    std::string board;
    for (int row = 0; row < ROWS; ++row) {
        board += peopled ? "f . t a . f . t a .;" : ". . . . . . . . . .;";
        if (row == ROWS / 2) board += "# # # # S # # # # #;";
    }
    const char* legend = "f floor + fat right=1,0.2; t floor + thin;"
                         "a floor + anubis tiles=1 sight=1 startDir=right wait1=0.2 wait2=0.2";
    return support::Level{board, peopled ? legend : "", "time: 59:00"};
}

/// The state machines alone. The clock stands, so this is a frame without a change of state.
void ThirtyCreaturesThink(benchmark::State& state) {
    support::Level level = crowd(true);
    const AllocationCounter allocations{state};
    for (auto _ : state) {
        for (game::NPC* npc : level.play().npcs())
            npc->run(0);
    }
    allocations.report();
}
BENCHMARK(ThirtyCreaturesThink)->Unit(benchmark::kMicrosecond);

/// A whole frame short of its pixels. The difference between the two is what thirty creatures
/// cost: thinking, turning, posing and handing their draws over.
void FrameWithCreatures(benchmark::State& state) {
    support::Level level = crowd(state.range(0) > 0);
    const AllocationCounter allocations{state};
    for (auto _ : state)
        level.runtime().step();
    allocations.report();
    state.counters["draws"] = gpu::context().stats().draws;
}
BENCHMARK(FrameWithCreatures)->Arg(0)->Arg(30)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
