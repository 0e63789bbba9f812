#pragma once

#include "platform/base/MethodsBuffer.h"

namespace ostrelui3d {

using base::MethodsBuffer;

}  // namespace ostrelui3d
