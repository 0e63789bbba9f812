/*
 * Times one enter-frame signal of the stage on its way through a Thread to 100 or 1000 runnables
 * that do next to nothing.
 */
#include "bench/Allocations.h"
#include "framework/utils/Thread.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"

#include <benchmark/benchmark.h>

namespace {

struct Walker final : framework::IRunnable {
    // Without DoNotOptimize the compiler could drop a sum that nobody reads.
    void run(double dt) override { benchmark::DoNotOptimize(distance += dt); }

    double distance = 0;
};

void RunListFrame(benchmark::State& state) {
    const auto thread = make<framework::Thread>(60);
    for (int i = 0; i < state.range(); ++i)
        thread->addToRunList(make<Walker>());
    const AllocationCounter allocations{state};
    for (auto _ : state)
        runtime::stage().onEnterFrame.trigger();
    allocations.report();
    runtime::endRun();
}
BENCHMARK(RunListFrame)->Arg(100)->Arg(1000);

}  // namespace
