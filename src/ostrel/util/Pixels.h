#pragma once

#include "platform/base/Numbers.h"

namespace ostrel {

/// Half of a length in whole pixels. Odd and negative ones round downwards: -5 gives -3.
inline int halved(double length) {
    return toInt(length) >> 1;
}

}  // namespace ostrel
