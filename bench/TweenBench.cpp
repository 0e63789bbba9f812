/*
 * Times a tick of a sixtieth of a second over a thousand tweens that repeat forever, so none
 * finishes during the loop.
 */
#include "bench/Allocations.h"
#include "platform/runtime/PerRun.h"
#include "platform/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

struct Mover final : virtual Object {
    double x = 0;
};

void ThousandTweensTick(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i) {
        tween::to(*make<Mover>(), 1).set(tween::field<&Mover::x>, 1).repeat(tween::FOREVER).yoyo();
    }
    // Work that tweens do only on their first tick falls here, before the count.
    tween::tick(0);
    const AllocationCounter allocations{state};
    for (auto _ : state)
        tween::tick(1 / 60.0);
    allocations.report();
    runtime::endRun();
}
BENCHMARK(ThousandTweensTick)->Unit(benchmark::kMicrosecond);

}  // namespace
