#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

/// Counts the calls of `operator new` on this thread from here on. Make one just before the timed
/// loop and report just after it: the benchmark then shows "allocations" for each iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state), _start(total()) {}

    void report() const {
        const auto count = static_cast<double>(total() - _start);
        _state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
    }

    static std::size_t total();

private:
    benchmark::State& _state;
    std::size_t _start;
};
