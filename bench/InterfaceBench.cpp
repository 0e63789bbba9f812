#include "Frames.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/ui/hud/HUDMediator.h"
#include "game/modules/game/ui/summary/SummaryPanel.h"
#include "platform/gpu/Context.h"
#include "support/Interface.h"
#include "support/Level.h"
#include "support/OnlineGame.h"

#include <benchmark/benchmark.h>

namespace {

using namespace support;
using Phase = runtime::PointerEvent::Phase;

constexpr const char* BOARD = "S $ o E";

/// Times whole frames in a window of 1280x720. Budget: 16.7 ms each.
void timeFrames(benchmark::State& state, Level& level, const std::function<void()>& input = {}) {
    const auto frames = make<Frames>(level);
    for ([[maybe_unused]] auto _ : state) {
        if (input) input();
        level.step();
    }
    frames->report(state);
}

/// Returns once the summary has slid in; FirstUse times its opening.
void win(Level& level) {
    level.walk({{3, 0}});
    level.waitFor("the summary", [] { return !shown<game::SummaryPanel>().empty(); });
    level.wait(0.9);
}

/// With every button that it can have. Budget: 15 draws.
void HudFrame(benchmark::State& state) {
    Level level{"S w .", "", "powerups: torch=1 camouflage=1 mummy=1 scarab=1 hourglass=1",
                inWindow()};
    level.walk({{1, 0}});
    const game::Hold hold = level.play().hold(game::GameModule::Reach::Play);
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
    Level level{BOARD, "", "", inWindow()};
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
    Level level{BOARD, "", "", inWindow()};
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
