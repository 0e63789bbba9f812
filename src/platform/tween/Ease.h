#pragma once

inline namespace base {

enum class Ease {
    linear,
    quadIn,
    quadOut,
    quartIn,
    quartOut,
    quartInOut,
    sineIn,
    sineOut,
    sineInOut,
    expoOut,
    elasticOut,
    bounceIn,
    bounceOut,
};

}  // namespace base

namespace tween {

/// Maps the share of the time that has passed to the share of the way. 0 gives 0, and 1 gives 1.
double apply(Ease ease, double t);

}  // namespace tween
