#pragma once

#include "platform/base/Signal.h"

namespace ostrelui3d {

using base::Signal;

}  // namespace ostrelui3d
