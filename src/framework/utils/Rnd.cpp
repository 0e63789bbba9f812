/*
 * Turns one draw from the runtime's random source into ranges, whole numbers, booleans and signs.
 */
#include "framework/utils/Rnd.h"

#include "platform/base/Numbers.h"
#include "platform/runtime/System.h"

namespace framework {

double Rnd::random() {
    return runtime::random();
}

double Rnd::real(double min, double max) {
    return random() * (max - min) + min;
}

int Rnd::integer(double min, double max) {
    // Rounds down rather than towards zero, so -2 to 1 gives -2, -1 and 0 equally often.
    return toInt(std::floor(real(min, max)));
}

bool Rnd::boolean(double chance) {
    return random() < chance;
}

int Rnd::sign(double chance) {
    return boolean(chance) ? 1 : -1;
}

int Rnd::bit(double chance) {
    return boolean(chance) ? 1 : 0;
}

}  // namespace framework
