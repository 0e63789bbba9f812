#pragma once

#include "platform/base/MethodsBuffer.h"

namespace ostrel {

using base::MethodsBuffer;

}  // namespace ostrel
