/*
 * Cuts the time down to whole seconds and splits it by division: 3725.8 has 1 hour, 2 minutes and
 * 5 seconds, so `MINUTES` shows 2:05.
 */
#include "framework/utils/TimeFormat.h"

#include "platform/base/Numbers.h"

#include <fmt/format.h>

namespace framework {

std::string TimeFormat::formatTime(double seconds, DetailLevel detailLevel) {
    const int total = toInt(std::floor(seconds));
    const int h = total / 3600;
    const int m = total / 60 % 60;
    const int s = total % 60;
    if (detailLevel == HOURS) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    if (detailLevel == MINUTES) return fmt::format("{}:{:02}", m, s);
    return std::to_string(s);
}

}  // namespace framework
