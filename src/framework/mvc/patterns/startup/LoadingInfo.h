#pragma once

#include <string>

namespace framework {

/// How far a start-up proxy has come.
struct LoadingInfo {
    std::string info;
    int bytesLoaded = 0;
    int bytesTotal = 0;
    int filesLoaded = 0;
    int filesTotal = 0;
};

}  // namespace framework
