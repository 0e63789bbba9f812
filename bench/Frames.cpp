/*
 * Measures the time between two calls of a game's step signal. Each lap closes the frame that the
 * lap before it opened and may open the next, and report condenses the collected frames into
 * percentiles and maxima.
 */
#include "Frames.h"

#include "platform/base/Numbers.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/System.h"

#include <ctime>
#include <fstream>

namespace {

// For example, 2 s and 500,000 ns give 2000.5.
double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return 1e3 * double(time.tv_sec) + 1e-6 * double(time.tv_nsec);
}

}  // namespace

runtime::Options inWindow() {
    runtime::Options options = runtime::Options::forTests();
    options.headless = false;
    return options;
}

Frames::Frames(playtest::Game& game, std::function<bool()> counts) : _counts(std::move(counts)) {
    game.onStep.add({this, &Frames::lap});
}

void Frames::lap() {
    // The draws and triangles stay 0 here, as an opening needs the times alone.
    const Frame now{runtime::preciseNow() / 1000, milliseconds(CLOCK_MONOTONIC),
                    milliseconds(CLOCK_THREAD_CPUTIME_ID), processorMilliseconds()};
    const bool counts = !_counts || _counts();
    // Emptying _begun keeps a pause from being measured as one long frame. If counts is true,
    // true, false, true, true over five laps, only the second and the fifth add a frame.
    if (const auto begun = std::exchange(_begun, std::nullopt); begun && counts) {
        const gpu::Stats& stats = gpu::context().stats();
        _frames.push_back({now.time, now.wall - begun->wall, now.ownThread - begun->ownThread,
                           now.allThreads - begun->allThreads, stats.draws, stats.triangles});
    }
    if (counts) _begun = now;
}

// Needs at least one frame, as size() - 1 wraps around on an empty vector; report returns before
// that. Sorting a copy leaves _frames in order of time. Of 101 frames, a share of 0.5 picks index
// 50 and a share of 1 the last.
double Frames::percentile(double Frame::* field, double share) const {
    std::vector<Frame> sorted = _frames;
    std::ranges::sort(sorted, {}, field);
    return sorted.at(toInt(share * double(sorted.size() - 1))).*field;
}

void Frames::report(benchmark::State& state) const {
    if (_frames.empty()) return state.SkipWithError("no frame counted");
    state.counters["frames"] = double(_frames.size());
    state.counters["median_ms"] = percentile(&Frame::wall, 0.5);
    state.counters["p99_ms"] = percentile(&Frame::wall, 0.99);
    state.counters["worst_ms"] = percentile(&Frame::wall, 1);
    state.counters["cpu_ms"] = percentile(&Frame::allThreads, 0.5);
    state.counters["own_thread_ms"] = percentile(&Frame::ownThread, 0.5);
    state.counters["own_thread_worst_ms"] = percentile(&Frame::ownThread, 1);
    // The two maxima may come from different frames.
    state.counters["draws"] = std::ranges::max(_frames, {}, &Frame::draws).draws;
    state.counters["triangles"] = std::ranges::max(_frames, {}, &Frame::triangles).triangles;
}

double processorMilliseconds() {
    return milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The VmHWM line holds the peak resident memory in kibibytes. Without such a line the result is 0.
double peakMebibytes() {
    std::ifstream status{"/proc/self/status"};
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes / 1024;
}
