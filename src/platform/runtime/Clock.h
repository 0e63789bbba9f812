#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace runtime {

/// The run's time and chance. Only the Runtime sets them; all else reads them through System.h.
struct Clock {
    using Steady = std::chrono::steady_clock;

    /// Real milliseconds since the start.
    double elapsed() const {
        return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
    }

    Steady::time_point start = Steady::now();
    double frameTime = 0;
    /// Whether the last frame ran in the background.
    bool wasAway = false;
    /// Set when the calendar follows the frames instead of the device.
    std::optional<std::int64_t> calendarStart;
    std::mt19937_64 chance{1};
};

Clock& clock();

}  // namespace runtime
