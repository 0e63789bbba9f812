#pragma once

#include "platform/base/Complain.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace framework {

/// A line for developers. It goes to stderr when the environment variable TOMBSTEP_TRACE is set.
template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    if (!std::getenv("TOMBSTEP_TRACE")) return;
    complain("{}\n", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace framework
