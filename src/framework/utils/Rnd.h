#pragma once

namespace framework {

/// Uniform draws from the runtime's random source, for whatever may differ from run to run.
/// Layouts that must repeat use `PRNG`.
class Rnd {
public:
    Rnd() = delete;

    /// In [0, 1).
    static double random();
    /// Between the two bounds, which may come in either order.
    static double real(double min, double max);
    /// From `min` to `max` - 1: the upper bound never comes up.
    static int integer(double min, double max);

    /// `chance` is the probability of true, of +1 and of 1.
    static bool boolean(double chance = 0.5);
    static int sign(double chance = 0.5);
    static int bit(double chance = 0.5);
};

}  // namespace framework
