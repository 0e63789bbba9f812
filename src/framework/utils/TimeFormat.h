#pragma once

#include <string>

namespace framework {

class TimeFormat {
public:
    /// The largest unit shown. What lies above it is left out, not carried down.
    enum DetailLevel {
        SECONDS,  ///< 5
        MINUTES,  ///< 2:05
        HOURS,    ///< 01:02:05
    };

    TimeFormat() = delete;

    static std::string formatTime(double seconds, DetailLevel detailLevel);
};

}  // namespace framework
