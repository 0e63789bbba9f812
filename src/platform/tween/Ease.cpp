/*
 * Maps time to way with stateless functions; the quadratic, quartic and bounce curves get their
 * mirrored forms as 1 - f(1 - t).
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {

using std::numbers::pi;

double square(double t) {
    return t * t;
}

/// A fall and three bounces, each a quarter as high as the last.
double bounce(double t) {
    // Time runs to 2.75, with landings at 1, 2 and 2.5. Each added constant is 1 less the square
    // of half the bounce's width: from 1 to 2 that is 1 - 0.5 * 0.5 = 0.75.
    const double time = t * 2.75;
    if (time < 1) return square(time);
    if (time < 2) return square(time - 1.5) + 0.75;
    if (time < 2.5) return square(time - 2.25) + 0.9375;
    return square(time - 2.625) + 0.984375;
}

}  // namespace

double apply(Ease ease, double t) {
    // The ends must be exact: expoOut's own formula would stop at 1 - 1/1024, short of the goal.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr double elasticPeriod = 0.3;
    switch (ease) {
    case Ease::linear: break;
    case Ease::quadIn: return square(t);
    case Ease::quadOut: return 1 - square(1 - t);
    case Ease::quartIn: return square(square(t));
    case Ease::quartOut: return 1 - square(square(1 - t));
    case Ease::quartInOut: return t < 0.5 ? 8 * square(square(t)) : 1 - 8 * square(square(1 - t));
    case Ease::sineIn: return 1 - std::cos(t * pi / 2);
    case Ease::sineOut: return std::sin(t * pi / 2);
    case Ease::sineInOut: return (1 - std::cos(t * pi)) / 2;
    case Ease::expoOut: return 1 - std::exp2(-10 * t);
    // Overshoots on its way: t = 0.15 gives about 1.35.
    case Ease::elasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / elasticPeriod);
    case Ease::bounceIn: return 1 - bounce(1 - t);
    case Ease::bounceOut: return bounce(t);
    }
    return t;
}

}  // namespace tween
