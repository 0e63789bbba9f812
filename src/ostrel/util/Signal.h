#pragma once

#include "platform/base/Signal.h"

namespace ostrel {

using base::Signal;

}  // namespace ostrel
