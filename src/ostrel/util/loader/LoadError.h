#pragma once

#include <string>

namespace ostrel {

/// A file that a loader has given up on.
struct LoadError {
    std::string url;
    std::string cause;
};

}  // namespace ostrel
