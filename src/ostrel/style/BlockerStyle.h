/*
 * Constants for a blocker: black at an alpha of 0.5.
 */
#pragma once

#include "ostrel/style/Color.h"

namespace ostrel {

struct BlockerStyle {
    static constexpr std::uint32_t COLOR = Color::BLACK;
    static constexpr double ALPHA = 0.5;
};

}  // namespace ostrel
