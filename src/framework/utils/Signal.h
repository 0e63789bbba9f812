#pragma once

#include "platform/base/Signal.h"

namespace framework {

using base::Signal;

}  // namespace framework
