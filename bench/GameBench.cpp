// The whole game. docs/performance.md says what the figures mean; scripts/benchmark runs each of
// these in a process of its own, as memory, start-up and first uses need.
#include "Frames.h"
#include "game/Notification.h"
#include "game/modules/game/GameModule.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"
#include "playtest/Script.h"

#include <chrono>
#include <iostream>

namespace {

using playtest::Game;

runtime::Options onTheRealClock() {
    runtime::Options options = inWindow();
    options.virtualClock = false;
    options.icon = "pictures/window_icon.png";
    return options;
}

double calendarMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

/// From the rising of the curtain until the script has won the level.
void PlayLevel(benchmark::State& state) {
    Game game{state.range(1) ? inWindow() : runtime::Options::forTests()};
    const auto frames = make<Frames>(
        game, [&] { return game.module() == game::ModuleName::GAME && game.curtainIsUp(); });
    const auto script =
        fmt::format("{}/tests/play/levels/{:02}.play", TOMBSTEP_SOURCE_DIR, state.range(0));
    for (auto _ : state)
        playtest::runScriptFile(game, script, std::cout);
    frames->report(state);
    state.counters["peak_mib"] = peakMebibytes();
}
BENCHMARK(PlayLevel)
    ->ArgNames({"level", "pixels"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 30, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// With BENCHMARK_LAUNCHED, in milliseconds since 1970, the loading of the program counts too.
void StartUp(benchmark::State& state) {
    const char* launched = std::getenv("BENCHMARK_LAUNCHED");
    const double start = launched ? std::atof(launched) : calendarMilliseconds();
    for (auto _ : state) {
        Game game{onTheRealClock()};
        game.step();
        state.counters["first_frame_ms"] = calendarMilliseconds() - start;
        game.onNote.add([&](const playtest::Note& note) {
            if (note.name != "STARTUP_COMPLETE") return;
            state.counters["complete_ms"] = calendarMilliseconds() - start;
            state.counters["cpu_ms"] = processorMilliseconds();
            runtime::exit();
        });
        if (game.runtime().run() != 0) state.SkipWithError("the game did not start");
    }
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

/// On the start screen, or in the busiest level, which has lost the focus.
void Background(benchmark::State& state) {
    Game game{onTheRealClock()};
    game.awaitStartScreen();
    if (state.range(0) > 0) game.enterLevel(static_cast<int>(state.range(0)));
    game.runtime().setActive(false);
    game.step();
    for (auto _ : state) {
        const double start = calendarMilliseconds();
        const double used = processorMilliseconds();
        runtime::Timer::after(5000, +[] { runtime::exit(); });
        game.runtime().run();
        state.counters["core_percent"] =
            100 * (processorMilliseconds() - used) / (calendarMilliseconds() - start);
    }
}
BENCHMARK(Background)->ArgName("level")->Arg(0)->Arg(29)->Iterations(1)->Unit(benchmark::kSecond);

/// Each with the last notification before it, which usually names the cause.
void listSlowest(const Frames& frames, std::span<const playtest::Note> notes) {
    std::vector slowest(frames.all().begin(), frames.all().end());
    std::ranges::sort(slowest, std::greater{}, &Frames::Frame::ownThread);
    slowest.resize(std::min<std::size_t>(slowest.size(), 10));
    for (const Frames::Frame& frame : slowest) {
        const auto cause =
            std::ranges::upper_bound(notes, frame.time, {}, &playtest::Note::time) - 1;
        fmt::print(stderr,
                   "{:6.1f} ms, {:.1f} on the game's thread, at {:.2f} s, {:.2f} s after {}\n",
                   frame.wall, frame.ownThread, frame.time, frame.time - cause->time, cause->name);
    }
}

/// Plays bench/tour.play, or the script that BENCHMARK_TOUR names.
void FirstUse(benchmark::State& state) {
    const char* other = std::getenv("BENCHMARK_TOUR");
    Game game{inWindow()};
    const auto frames = make<Frames>(game, [&] { return game.curtainIsUp(); });
    game.awaitStartScreen();
    for (auto _ : state)
        playtest::runScriptFile(game, other ? other : TOMBSTEP_SOURCE_DIR "/bench/tour.play",
                                std::cout);
    frames->report(state);
    state.counters["peak_mib"] = peakMebibytes();
    listSlowest(*frames, game.notes());
}
BENCHMARK(FirstUse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
