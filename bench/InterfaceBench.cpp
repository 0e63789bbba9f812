#include "game/modules/game/ui/hud/HUDMediator.h"
#include "game/modules/game/ui/summary/SummaryPanel.h"
#include "platform/gpu/Context.h"
#include "support/Interface.h"
#include "support/Level.h"
#include "support/OnlineGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

using namespace support;
using Phase = runtime::PointerEvent::Phase;

constexpr const char* BOARD = "S $ o E";

double threadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

/// Times whole frames at 1280x720, with their pixels filled and read back. Budget: 16.7 ms each.
/// `worst_cpu_ms` is the main thread's own work, which a busy machine does not inflate.
void timeFrames(benchmark::State& state, Level& level, const std::function<void()>& input = {}) {
    std::vector<double> times;
    double worstCpu = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (input) input();
        const double cpuBefore = threadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(level.runtime().capture());
        const std::chrono::duration<double, std::milli> taken =
            std::chrono::steady_clock::now() - start;
        times.push_back(taken.count());
        worstCpu = std::max(worstCpu, threadMilliseconds() - cpuBefore);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["draws"] = gpu::context().stats().draws;
}

/// Returns as the summary opens, with the driver's shaders compiled for what it shows.
void win(Level& level) {
    level.walk({{3, 0}});
    level.waitFor("the summary", [] { return !shown<game::SummaryPanel>().empty(); });
    for (int frame = 0; frame < 55; ++frame)
        level.runtime().capture();
}

/// With every button that it can have. Budget: 15 draws.
void HudFrame(benchmark::State& state) {
    Level level{"S w .", "", "powerups: torch=1 camouflage=1 mummy=1 scarab=1 hourglass=1"};
    level.walk({{1, 0}});
    level.play().pause();
    level.runtime().capture();
    timeFrames(state, level);
    const int with = gpu::context().stats().draws;
    game::HUDMediator::instance()->layer()->setVisible(false);
    level.step();
    state.counters["hud_draws"] = with - gpu::context().stats().draws;
}
BENCHMARK(HudFrame)->Iterations(200)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

/// Both counts, with three stars, the gold and their flashes.
void SummaryCountUpFrame(benchmark::State& state) {
    Level level{BOARD};
    win(level);
    timeFrames(state, level);
}
BENCHMARK(SummaryCountUpFrame)
    ->Iterations(440)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Fifty long names, dragged from the first to the last and back at a row every other frame.
void HighscoreScrollFrame(benchmark::State& state) {
    GameServer server;
    for (int i = 0; i < 50; ++i) {
        const std::string id = std::to_string(i);
        server.records().savePlayer(
            {.id = id, .name = "Nefertiti the Bold " + id, .deviceDigest = id});
        server.records().addScore("leveltest", id, {.baseScore = 90000 - 731 * i});
    }
    Level level{BOARD};
    win(level);
    level.waitFor("the list", [&] { return level.shows("1."); });

    level.runtime().capture();  // the driver compiles what the list needs as it first appears
    Point finger = placeOf("3.");
    level.runtime().pointer(Phase::Began, finger);
    int frame = 0;
    timeFrames(state, level, [&] {
        finger.y += frame++ / 90 % 2 == 0 ? -33 : 33;
        level.runtime().pointer(Phase::Moved, finger);
    });
}
BENCHMARK(HighscoreScrollFrame)
    ->Iterations(360)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
