#pragma once

#include <cstdint>

namespace framework {

/// The Park-Miller minimal standard generator. Every call takes exactly one step, so a seed
/// repeats its results only for the same calls in the same order.
class PRNG {
public:
    explicit PRNG(std::int32_t initialSeed = 1) : seed(initialSeed) {}

    /// From 1 to 2147483647.
    std::int32_t nextInt();
    /// In (0, 1].
    double nextDouble();
    double nextDoubleRange(double min, double max);
    /// From `min` to `max`, both included.
    int nextIntRange(double min, double max);

    /// The opposite sense to `Rnd`: `chance` is the probability of false and of -1.
    bool nextChance(double chance = 0.5);
    int nextSign(double chance = 0.5);

    std::int32_t seed;
};

}  // namespace framework
