/*
 * Advances the public `seed` by a multiplicative step modulo 2147483647 and derives the other
 * draws from it, so a draw of any kind changes what the next one gives.
 */
#include "framework/utils/PRNG.h"

#include "platform/base/Numbers.h"

namespace framework {
namespace {

constexpr std::int32_t MULTIPLIER = 16807;
constexpr std::int32_t MODULUS = 2147483647;

}  // namespace

std::int32_t PRNG::nextInt() {
    // Schrage's method: no intermediate value leaves 32 bits.
    constexpr std::int32_t quotient = MODULUS / MULTIPLIER;
    constexpr std::int32_t remainder = MODULUS % MULTIPLIER;
    // Seed 1 gives 16807, then 282475249. Seeds belong between 1 and 2147483646; 0 would give the
    // modulus forever.
    const std::int32_t next = MULTIPLIER * (seed % quotient) - remainder * (seed / quotient);
    seed = next > 0 ? next : next + MODULUS;
    return seed;
}

double PRNG::nextDouble() {
    return static_cast<double>(nextInt()) / MODULUS;
}

double PRNG::nextDoubleRange(double min, double max) {
    return min + (max - min) * nextDouble();
}

int PRNG::nextIntRange(double min, double max) {
    // The margin stays under a half, so 1 to 3 spans 0.5001 to 3.4999 and never rounds to 4.
    return roundHalfUp(nextDoubleRange(min - 0.4999, max + 0.4999));
}

bool PRNG::nextChance(double chance) {
    return nextDouble() > chance;
}

int PRNG::nextSign(double chance) {
    return nextChance(chance) ? 1 : -1;
}

}  // namespace framework
