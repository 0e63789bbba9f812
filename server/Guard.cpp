/*
 * Steps a multiplicative generator modulo 2147483647, and looks for a number among the next WINDOW
 * steps.
 */
#include "server/Guard.h"

namespace server::guard {
namespace {

constexpr std::int64_t MODULUS = 2147483647;
constexpr std::int64_t MULTIPLIER = 16807;

}  // namespace

std::int64_t seed(std::string_view token, const Settings& settings) {
    std::int64_t sum = settings.guardAddend;
    for (const unsigned char c : token)
        sum += c;
    return sum % (MODULUS - 1) * settings.guardMultiplier % (MODULUS - 1) + 1;
}

std::int64_t next(std::int64_t last) {
    return last * MULTIPLIER % MODULUS;
}

bool follows(std::int64_t number, std::int64_t last) {
    for (int step = 0; step < WINDOW; ++step) {
        // Steps before it compares, so last itself is no candidate: after 1 come 16807 and then
        // 282475249.
        last = next(last);
        if (last == number) return true;
    }
    return false;
}

}  // namespace server::guard
